/*
 * Runs one form for two jobs, founding a club and editing the player's own. Whether DataProxy
 * holds a club when the form opens decides the title, the button, the price and the call made on
 * saving. Saving goes through the text checks and the price check before the back end is called,
 * and the popup goes away only after a successful answer. The logo chooser slides in beside the
 * form and out again within the same popup.
 */
#include "screens/social/club/CreateClubPopup.h"

#include "foundation/text/NameRule.h"

#include "engine/time/Tween.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/HelperFunctions.h"
#include "online/ServerConnector.h"
#include "screens/social/club/ClubActions.h"

namespace spotkick::view {
namespace {

using model::DataProxy;

// These are the values of the options in joinTypeOption, and saving compares the chosen one with
// Private.
enum JoinType { Public, Private };

constexpr int kLogoCount = 30;
constexpr float kSlideSeconds = 0.6f;

/// Where the form and the logo chooser rest, and how dark it is behind them.
struct Arrangement {
    float formX;
    float chooserX;
    float chooserOpacity;
    float dimming;
};
// The chooser waits at 1000, fully transparent, while the form sits in the middle.
constexpr Arrangement kFormAlone{0, 1000, 0, 0};
// The form moves 250 to the left and the chooser comes in from 1000 to 500.
constexpr Arrangement kChoosingLogo{-250, 500, 1, 0.6f};

} // namespace

SPOTKICK_COMPONENT(CreateClubPopup);

void CreateClubPopup::show(PopupOptions) {
    isFullScreenPopup = true;
    BasePopup::show({.animate = true, .hideOtherPopupus = true});
    const auto club = DataProxy::club();
    _isNewClub = !club;
    // For a new club the card keeps its defaults, so the same lines below fill in a blank form.
    if (club)
        card = club->info;

    saveBtn->onClick.connect(*this, &CreateClubPopup::saveBtnHandler);
    logoOkBtn->onClick.connect([this] { showLogoList(false); });
    browseBtn->onClick.connect([this] { showLogoList(true); });

    logoList->onSelected.connect([this](int logo) { clubLogo->show(logo); });
    logoList->createLogoList(kLogoCount, card.logo);
    nameInput->setText(card.name);
    sloganInput->setText(card.slogan);
    tagInput->setText(card.tag);
    joinTypeOption->show({{Translate("PUBLIC_CLUB_TYPE_DESC"), Public}, {Translate("PRIVATE_CLUB_TYPE_DESC"), Private}},
                         card.isPrivate ? Private : Public);

    titleTxt->setText(TranslateUpper(_isNewClub ? "CREATE_CLUB" : "EDIT_CLUB"));
    saveBtn->translate(_isNewClub ? "CREATE" : "SAVE");
    // Kept in a field so that the price shown on the button is the one that saveBtnHandler()
    // checks.
    savePriceRequ = _isNewClub ? DataProxy::config().clubCreateRequires : DataProxy::config().clubEditRequires;
    saveBtn->showCost(savePriceRequ);
}

void CreateClubPopup::showLogoList(bool show) {
    // Ends slides that are still running; otherwise a quick change of mind would leave two tweens
    // pulling one panel in opposite directions.
    tween::killAll(*blackOutImg);
    tween::killAll(*profilePanel);
    tween::killAll(*logoPanel);
    blackOutImg->setActive(show);
    // While it is out of use, the chooser must not take touches.
    logoPanel->touchable = show;

    const Arrangement& target = show ? kChoosingLogo : kFormAlone;
    tween::fade(*blackOutImg, target.dimming, kSlideSeconds);
    tween::moveX(*profilePanel, target.formX, kSlideSeconds);
    tween::moveX(*logoPanel, target.chooserX, kSlideSeconds);
    tween::fade(*logoPanel, target.chooserOpacity, kSlideSeconds);
}

bool CreateClubPopup::hasValidTexts() const {
    // Stops at the first text that fails, so the later ones aren't checked until that one is put
    // right.
    return nameInput->isValid(CustomInputType::Name, {.customAlertDesc = "CLUB_NAME_LENGTH_SHORT"}) &&
           sloganInput->isValid(CustomInputType::Name, {.customAlertDesc = "CLUB_SLOGAN_LENGTH_SHORT"}) &&
           tagInput->isValid(CustomInputType::Tag, {.customAlertDesc = "CLUB_TAG_LENGTH_SHORT"});
}

void CreateClubPopup::saveBtnHandler() {
    // The price comes last, so it isn't checked for a form with texts that can't be saved.
    if (!hasValidTexts() || !ResourceControl(savePriceRequ))
        return;
    // Keeps the id of the card, which tells the back end which club to update.
    const model::ClubInfo filled{.id = card.id,
                                 .name = tidyName(nameInput->text()),
                                 .logo = logoList->selected(),
                                 .slogan = tidyName(sloganInput->text()),
                                 .tag = tidyName(tagInput->text()),
                                 .isPrivate = joinTypeOption->value() == Private};
    if (_isNewClub)
        return net::backEnd().callCreateClub(
            filled, guard([this](bool success, const net::Reply& reply) { onCreateClub(success, reply); }));

    // The name is copied into the handler, because the local record is gone by the time the answer
    // comes.
    net::backEnd().callUpdateClubInfo(filled, guard([this, name = filled.name](bool success) {
                                          if (!success)
                                              return;
                                          confirm("CLUB_UPDATE_NOTIF_SUCCESS", name);
                                          remove();
                                      }));
}

void CreateClubPopup::onCreateClub(bool success, const net::Reply& reply) {
    const auto club = reply.record<model::Club>("club");
    // Success alone isn't enough: the id and the name used below come from the club in the reply.
    if (!success || !club)
        return;
    enterClub(club->info.id);
    confirm("CLUB_CREATE_NOTIF_SUCCESS", club->info.name, ClubEventType::Create);
    remove();
}

} // namespace spotkick::view
