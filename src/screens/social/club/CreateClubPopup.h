#pragma once

#include "foundation/model/Club.h"
#include "foundation/model/RequirementData.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/widgets/ArrowOption.h"
#include "foundation/widgets/CustomInput.h"
#include "online/Reply.h"
#include "screens/social/profile/LogoList.h"

namespace spotkick::view {

/// The form that founds a club or, for a player who has one, edits it.
class CreateClubPopup : public BasePopup {
public:
    /// Always animated, and hides the popups below.
    void show(PopupOptions options) override;
    void showLogoList(bool show);

private:
    bool hasValidTexts() const;
    void saveBtnHandler();
    void onCreateClub(bool success, const net::Reply& reply);

    Child<Text> titleTxt{this, "titleTxt"};
    Child<CustomButton> saveBtn{this, "saveBtn"};
    Child<CustomButton> logoOkBtn{this, "logoOkBtn"};
    Child<CustomButton> browseBtn{this, "browseBtn"};
    Child<LogoList> logoList{this, "logoScroll/content"};
    Child<> logoPanel{this, "logoPanel"};
    Child<> profilePanel{this, "profilePanel"};
    Child<CustomInput> nameInput{this, "nameInput"};
    Child<CustomInput> sloganInput{this, "sloganInput"};
    Child<CustomInput> tagInput{this, "tagInput"};
    Child<ClubLogo> clubLogo{this, "profilePanel/clubLogo"};
    Child<Image> blackOutImg{this, "blackOutImg"};
    Child<ArrowOption> joinTypeOption{this, "joinTypeOption"};

    /// The club as it was when the form opened; blank for a new one.
    model::ClubInfo card;
    bool _isNewClub = true;
    model::RequirementData savePriceRequ;
};

} // namespace spotkick::view
