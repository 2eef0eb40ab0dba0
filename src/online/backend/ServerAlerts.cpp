/*
 * Chooses what the player sees when the back end refuses a call or the game's version.
 * showErrorMsg tries a refusal's code in a fixed order: a ban, then codes whose alert is always
 * shown, then, if the caller wants failure alerts, two special failures and a general alert. The
 * remaining functions build alerts without a way on, tell whether a ban is on show, and compare
 * versions to decide on an update.
 */
#include "online/backend/ServerAlerts.h"

#include "core/Log.h"
#include "engine/scene/Scene.h"
#include "foundation/config/Config.h"
#include "foundation/model/UserBanRecord.h"
#include "foundation/text/LocalizationManager.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/AlertPopup.h"
#include "foundation/ui/BaseScreen.h"
#include "platform/links/ExternalLinks.h"
#include "platform/wire/ServerResponseCodes.h"

#include <array>
#include <charconv>

namespace spotkick::net {

using namespace view;
using Codes = platform::ServerResponseCodes;

namespace {

// showBan puts this id on its alert and isBanShown searches for it, so both have to use the same
// one.
constexpr const char* kBanAlertId = "ban";

constexpr std::pair<std::string_view, std::string_view> kAlertOfCode[] = {
    {Codes::MyFriendListFull, "FRIEND_LIST_FULL"},
    {Codes::OtherFriendListFull, "OTHER_USER_FRIEND_LIST_FULL"},
    {Codes::OtherInviteListFull, "OTHER_USER_INVITE_LIST_FULL"},
    {Codes::NoUserWithShId, "CHECK_INPUT_TRY_AGAIN"},
    {Codes::JoinClubListFull, "JOIN_CLUB_LIST_FULL"},
    {Codes::ClubMemberListFull, "CLUB_MEMBER_LIST_FULL"},
    {Codes::ClubAlreadySentJoin, "CLUB_ALREADY_SEND_JOIN"},
    {Codes::NameNotAllowed, "NAME_NOT_ALLOWED"},
    {Codes::NameReserved, "NAME_RESERVED"},
    {Codes::OfferUsedUp, "OFFER_USED_UP"},
};

/// Shown, as the generic alert is, only for a call that asks for failure alerts: each says that nothing was changed.
constexpr std::pair<std::string_view, std::string_view> kFailureAlertOfCode[] = {
    {Codes::StoreFailed, "SERVER_COULD_NOT_SAVE"},
    {Codes::DeadlinePassed, "SERVER_NO_ANSWER"},
};

AlertPopup& showAlertWithoutButtons(std::string text, PopupOptions options) {
    AlertPopup& alert = showAlert(std::move(text), AlertType::OnlyDesc, options);
    alert.closeBtn->setActive(false);
    return alert;
}

void showBan(const model::UserBanRecord& ban) {
    // Several calls may be refused for the same ban; the first alert stays, and later refusals add
    // none.
    if (isBanShown())
        return;
    // The sign-in by device meets a ban before the language bundle has arrived.
    if (LocalizationManager& localization = LocalizationManager::instance(); localization.langBundle.empty()) {
        // Translate needs the texts, so the bundle is loaded before the message is built.
        localization.langBundle = readLangBundle();
        localization.setLocalizationList(gameLanguages());
    }
    showAlertWithoutButtons(Translate("USER_BANNED", ban.formattedRemainTime()), {.animate = true})
        .setCustomId(kBanAlertId);
}

// "1.12.3" gives {1, 12, 3} and "1.5" gives {1, 5, 0}; whatever follows the third number is
// ignored.
std::array<int, 3> versionNumbers(std::string_view version) {
    std::array<int, 3> numbers{};
    for (int& number : numbers) {
        const std::string_view part = version.substr(0, version.find('.'));
        // The error result is not needed: from_chars leaves the number at 0 when the part does not
        // start with digits or is too large for an int. It stops at the first other character, so
        // "7b" gives 7.
        std::from_chars(part.data(), part.data() + part.size(), number);
        // The extra 1 skips the dot. The last part has none, so for "3" the minimum of 2 and 1
        // keeps the step within the text.
        version.remove_prefix(std::min(part.size() + 1, version.size()));
    }
    return numbers;
}

const Scene maintenanceScene{"Maintenance", [] {
                                 openScreen(ScreenType::Loading);
                                 showMaintenancePopup();
                             }};
// The loading screen has to open first, since showUpdatePopup does nothing over a screen other
// than loading or main.
const Scene updateScene{"ForcedUpdate", [] {
                            openScreen(ScreenType::Loading);
                            showUpdatePopup(Update::Forced);
                        }};

} // namespace

void showErrorMsg(const Reply& refusal, Popups popups) {
    const std::string code = refusal.text("error");
    log::warning("ServerConnector showErrorMsg error: {}", code);
    if (code == Codes::Banned) {
        log::warning("ServerConnector callUrlCoru banned user: {}", refusal.text("record"));
        // A record that is missing or unreadable is replaced by a default one, so a banned player
        // sees the ban alert in any case.
        return showBan(refusal.record<model::UserBanRecord>("record").value_or(model::UserBanRecord{}));
    }
    for (const auto& [knownCode, alertKey] : kAlertOfCode)
        if (code == knownCode)
            return showRequestFailedPopup(alertKey);
    // From here on the caller decides: with kUnseen a StoreFailed refusal ends here, with its code
    // in the log and no alert.
    if (!popups.showFailedAlert)
        return;
    for (const auto& [knownCode, alertKey] : kFailureAlertOfCode)
        if (code == knownCode)
            return showRequestFailedPopup(alertKey);
    showRequestFailedPopup();
}

void showRequestFailedPopup(std::string_view reason) {
    showAlert(Translate(reason));
}

void showMaintenancePopup() {
    log::warning("StartupManager maintenanceMode is active");
    showFinalAlert(Translate("GAME_UNDER_MAINTENANCE"));
}

void showFinalAlert(std::string text) {
    showAlertWithoutButtons(std::move(text), {});
}

bool isBanShown() {
    return BasePopup::getPopupByCustomId(kBanAlertId) != nullptr;
}

bool isVersionAtLeast(std::string_view version, std::string_view required) {
    // Arrays compare from the left, number by number, so 1.10.0 counts as newer than 1.9.5,
    // although it would sort before it as text.
    return versionNumbers(version) >= versionNumbers(required);
}

bool versionValidate(std::string_view reqVer) {
    const std::string& version = Config::instance().GameVersion;
    if (isVersionAtLeast(version, reqVer))
        return true;
    log::warning("GameManager startupComplete, game needs to get updated by force ver: {} -> {}", version, reqVer);
    showUpdatePopup(Update::Forced);
    // The result stays false even where the current screen keeps the prompt from opening, so the
    // caller has to stop on the result and not rely on the popup.
    return false;
}

void showUpdatePopup(Update update) {
    if (!BaseScreen::isCurrent(ScreenType::Loading) && !BaseScreen::isCurrent(ScreenType::Main))
        return;
    log::info("GameManager showUpdatePopup");
    AlertPopup& alert = showAlert(Translate("UPDATE_GAME"));
    alert.okBtn->translate("UPDATE");
    // Earlier handlers are removed, so a press does nothing but open the market address.
    alert.okBtn->onClick.clear();
    alert.okBtn->onClick.connect([] { platform::ExternalLinks::instance().open(Config::instance().androidMarketURL); });
    // Only an optional update can be put aside with the close button.
    alert.closeBtn->setActive(update == Update::Optional);
}

} // namespace spotkick::net
