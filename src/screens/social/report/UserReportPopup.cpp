/*
 * Reports a club or an online rival to the back end. The static methods open the popup and then
 * store its target; picking a reason fills selectedReport, and sending reads both. Which target is
 * reported depends on whether clubId is set.
 */
#include "screens/social/report/UserReportPopup.h"

#include "engine/scene/Scene.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/AlertPopup.h"
#include "online/ServerConnector.h"
#include "screens/social/report/UserReportPopover.h"

namespace spotkick::view {

using Reported = net::ServerConnector::Reported;

SPOTKICK_COMPONENT(UserReportPopup);

static const Scene scene{"UserReport", [] { UserReportPopup::showForRival("rival", model::MatchType::Online); }};

void UserReportPopup::showForRival(std::string rivalUserId, model::MatchType matchType) {
    UserReportPopup& popup = open();
    // Stored after the popup is shown, which works because the target is not read until the send
    // button is tapped.
    popup.rivalUserId = std::move(rivalUserId);
    popup.matchType = matchType;
}

void UserReportPopup::showForClub(std::string clubId) {
    open().clubId = std::move(clubId);
}

UserReportPopup& UserReportPopup::open() {
    auto& popup = createPopup<UserReportPopup>(PopupType::UserReport);
    popup.show({.animate = true});
    popup.init();
    return popup;
}

void UserReportPopup::init() {
    reportBtn->onClick.connect(*this, &UserReportPopup::pickReason);
    sendBtn->onClick.connect(*this, &UserReportPopup::send);
    reasonTxt->setText(Translate("REPORT_REASON_HINT"));
}

void UserReportPopup::pickReason() {
    auto& popover = BasePopover::create<UserReportPopover>(PopoverType::UserReport);
    popover.show(reportBtn->node().globalPosition(), {});
    popover.onSelect.connect(*this, [this](const std::string& reason) {
        // Keeps the reason as translated text, so the report carries the same words the player
        // sees.
        selectedReport = reason;
        reasonTxt->setText(reason);
    });
}

void UserReportPopup::send() {
    // Captures nothing from the popup, so it can still show the result after the popup has gone.
    const auto confirm = [](bool success) { showAlert(Translate(success ? "REPORT_SENT" : "CHECK_CONNECTION")); };
    // A club takes precedence. For a rival of any other match type no call is made, and the popup
    // just closes.
    if (!clubId.empty())
        net::backEnd().callReport(clubId, selectedReport, Reported::Club, confirm);
    else if (matchType == model::MatchType::Online)
        net::backEnd().callReport(rivalUserId, selectedReport, Reported::User, confirm);
    remove();
}

} // namespace spotkick::view
