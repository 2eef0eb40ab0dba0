#pragma once

#include "foundation/ui/BasePopup.h"
#include "screens/social/profile/LogoSelectionItem.h"

namespace spotkick::view {

/// Lets the player choose one of the profile logos.
class LogoSelectionPopup : public BasePopup {
public:
    void show(PopupOptions options) override;

private:
    void createLogoList();
    void selectLogoItem(LogoSelectionItem& item);
    void save();

    Child<Button> saveBtn{this, "saveBtn"};
    Child<> logoItemSample{this, "logoItemSample"};
    Child<> cells{this, "logoScroll/content"};

    LogoSelectionItem* selectedLogo = nullptr;
};

} // namespace spotkick::view
