#pragma once

#include "foundation/ui/BasePopup.h"

namespace spotkick::view {

/// Says what tracking is for, before the device asks whether to allow it.
class ATTPopup : public BasePopup {
public:
    void show(PopupOptions options) override;

private:
    void allowTracking();

    Child<Button> allowBtn{this, "allowBtn"};
};

} // namespace spotkick::view
