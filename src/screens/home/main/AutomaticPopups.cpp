/*
 * Decides whether the daily reward, the mail reminder or the rating popup is due, and opens it if
 * no popup is open. The two timed ones compare the total time played with a due time kept in the
 * user settings.
 */
#include "screens/home/main/AutomaticPopups.h"

#include "core/Log.h"
#include "foundation/config/UserSettings.h"
#include "foundation/model/DataProxy.h"
#include "foundation/ui/BasePopup.h"

namespace spotkick::view::AutomaticPopups {
namespace {

using model::DataProxy;

constexpr int kMinutesToFirstReminder = 20;

void openIfFree(PopupType type, PopupOptions options) {
    // The checks are called in a row, so once one popup is in the list the later ones are skipped.
    // They get another chance at the next call.
    if (BasePopup::popups().empty())
        openPopup(type, options);
}

} // namespace

void dailyRewardControl() {
    const model::UserGameState& player = DataProxy::gameState();
    if (player.unlockedFeatures.DailyReward && player.isDailyRewardAvailable())
        openIfFree(PopupType::DailyReward, {.animate = true});
}

void mailReminderControl() {
    if (DataProxy::userState().infoState.emailVerified)
        return;
    UserSettings& settings = UserSettings::instance();
    const int played = settings.totalGameTime();
    const int due = settings.nextMailReminderTime();
    log::info("MainScreen mailReminderControl totalGameTime: {0}, nextMailReminderTime: {1}", played, due);
    // The first call only plans: with 35 minutes played, the reminder falls due at 55.
    if (due == UserSettings::kNotPlanned)
        settings.saveNextMailReminderTime(played + kMinutesToFirstReminder);
    else if (played >= due)
        openIfFree(PopupType::MailReminder, {.animate = true});
}

void ratePopupControl() {
    UserSettings& settings = UserSettings::instance();
    const int played = settings.totalGameTime();
    const int due = settings.nextRateTime();
    log::info("MainScreen ratePopupControl totalGameTime: {0}, nextRateTime: {1}", played, due);
    // This due time is a total and not an addition to the time played. A player already past it
    // can get the popup at the next check.
    if (due == UserSettings::kNotPlanned)
        settings.saveNextRateTime(DataProxy::config().ratePopupGameTime);
    else if (played >= due)
        openIfFree(PopupType::Rate, {.animate = true, .hideOtherPopupus = true});
}

} // namespace spotkick::view::AutomaticPopups
