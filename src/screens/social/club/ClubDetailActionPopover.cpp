/*
 * Fills the club card's menu according to whether the club is the player's own, and ties each
 * choice to its action. Leaving first asks for confirmation and sends the request only on yes.
 * Sharing concerns the player's own club, whichever club the card shows.
 */
#include "screens/social/club/ClubDetailActionPopover.h"

#include "foundation/model/DataProxy.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/AlertPopup.h"
#include "foundation/ui/NotifBar.h"
#include "online/ServerConnector.h"
#include "platform/links/ExternalLinks.h"
#include "screens/social/club/ClubActions.h"
#include "screens/social/club/ClubStatsPopup.h"
#include "screens/social/report/UserReportPopup.h"
#include "shell/LinkManager.h"

namespace spotkick::view {
namespace {

void onLeft(bool success) {
    // A failed request changes nothing here, so the open popups stay.
    if (!success)
        return;
    showNotice(Translate("CLUB_LEAVE_NOTIF_SUCCESS"));
    AnalyticsManager::ClubEvent(ClubEventType::Leave);
    // Closes the club card too, which would otherwise still show the club just left.
    BasePopup::removeAll();
}

void askToLeave() {
    showAlert(Translate("ARE_YOU_SURE_LEAVE_CLUB"), AlertType::YesNoBtn).yesBtn->onClick.connect([] {
        net::backEnd().callLeaveClub(onLeft);
    });
}

void shareOwnClub() {
    AnalyticsManager::ButtonLog("shareclub", ButtonOn::Popup);
    platform::ExternalLinks::instance().share(Translate("INVITE_CLUB_LINK_DESC") + "\n\n" +
                                              shell::LinkManager::createInviteClubLink());
}

} // namespace

SPOTKICK_COMPONENT(ClubDetailActionPopover);

void ClubDetailActionPopover::show(const Node& opener, const model::Club& club) {
    // Leaving and reporting exclude each other: exactly one of the two buttons is active.
    leaveBtn->setActive(isOwnClub(club.info.id));
    reportBtn->setActive(!isOwnClub(club.info.id));
    // The link invites to the player's own club, so without one it would lead nowhere.
    shareBtn->setActive(!model::DataProxy::gameState().clubId.empty());
    showBeside(opener);

    onChoice(*leaveBtn, askToLeave);
    onChoice(*shareBtn, shareOwnClub);
    // This choice and the next keep copies, since the card can swap its club object while the menu
    // is open.
    onChoice(*reportBtn, [id = club.info.id] { UserReportPopup::showForClub(id); });
    onChoice(*statsBtn, [stats = club.stats] {
        BasePopup::createPopup<ClubStatsPopup>(PopupType::ClubStats).show(stats, {.animate = true});
    });
}

} // namespace spotkick::view
