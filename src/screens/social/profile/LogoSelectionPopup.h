#pragma once

#include "foundation/ui/BasePopup.h"
#include "screens/social/profile/LogoList.h"

namespace spotkick::view {

/// Lets the player choose one of the profile logos.
class LogoSelectionPopup : public BasePopup {
public:
    void show(PopupOptions options) override;

private:
    void save();

    Child<Button> saveBtn{this, "saveBtn"};
    Child<LogoList> logoList{this, "logoScroll/content"};
};

} // namespace spotkick::view
