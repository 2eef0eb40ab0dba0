#pragma once

#include "foundation/ui/BasePopup.h"

namespace spotkick::view {

/// Says what notifications are for, before the device asks whether to allow them.
class AskForNotifPopup : public BasePopup {
public:
    void show(PopupOptions = {}) override;

private:
    Child<Button> yesBtn{this, "yesBtn"};
    Child<Button> noBtn{this, "noBtn"};
};

} // namespace spotkick::view
