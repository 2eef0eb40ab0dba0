/*
 * Leads to the trophies, the daily mission and the reward calendar, with a badge on each for what
 * can be claimed. The buttons are connected once in start, while the badges and the calendar's
 * lock are drawn again after every save of the game state.
 */
#include "screens/home/events/EventsScreen.h"

#include "engine/scene/Scene.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/model/DataProxy.h"
#include "foundation/ui/AlertPopup.h"
#include "foundation/ui/HelperFunctions.h"
#include "screens/home/missions/MissionRewards.h"
#include "shell/LevelManager.h"

namespace spotkick::view {

using model::DataProxy;

SPOTKICK_COMPONENT(EventsScreen);
static const Scene scene{"Events", [] { openScreen(ScreenType::Events); }};

void EventsScreen::start() {
    backBtn->onClick.connect([] { openScreen(ScreenType::Main); });
    trophyBtn->onClick.connect([] {
        AnalyticsManager::ButtonLog("trophy");
        openPopup(PopupType::Trophy);
    });
    dailyBtn->onClick.connect([] {
        AnalyticsManager::ButtonLog("player_mission");
        openPopup(PopupType::DailyMission);
    });
    calendarBtn->onClick.connect(calendarBtnHandler);
    // Drawn once by hand, because the signal connected next only comes with a later save.
    updateVisual();
    DataProxy::instance().onGameStateSaved.connect(*this, &EventsScreen::updateVisual);
}

void EventsScreen::updateVisual() {
    showCount(*trophyNotif, claimableTrophySteps());
    showCount(*dailyNotif, claimableDailySteps());
    const model::UserGameState& player = DataProxy::gameState();
    const bool calendarOpen = player.unlockedFeatures.DailyReward;
    // The flag becomes a count of 0 or 1, and a locked calendar counts 0 even if a reward is due.
    showCount(*calendarNotif, int{calendarOpen && player.isDailyRewardAvailable()});
    calendarLock->setActive(!calendarOpen);
}

void EventsScreen::calendarBtnHandler() {
    // The locked button still takes taps, so that it can tell when the calendar opens. Levels
    // count from 0 in the data and from 1 on screen: index 4 is announced as level 5.
    if (!DataProxy::gameState().unlockedFeatures.DailyReward) {
        const int level = shell::LevelManager::getLevelByUnlockFeature("DailyReward");
        showAlert(Translate("FEATURE_GET_UNLOCK_AT", Translate("DAILYREWARD"), level + 1));
        return;
    }
    AnalyticsManager::ButtonLog("calendar");
    openPopup(PopupType::Calendar);
}

} // namespace spotkick::view
