/*
 * Notices a change of the team's level and announces it once. `init` notes the level at the start;
 * each saved game state is then compared with it, and a difference is reported to analytics and,
 * outside the match and season screens, offered to the level-up panel. The other methods are
 * lookups in the game data and state.
 */
#include "shell/LevelManager.h"

#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/model/DataProxy.h"
#include "foundation/model/TableEntry.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/ui/BaseScreen.h"
#include "shell/Tours.h"

namespace spotkick::shell {

using model::DataProxy;
using namespace view;

void LevelManager::init() {
    // Without this the first save would look like a level-up from 0.
    _currLevel = model::ownTeam().level;
    DataProxy::instance().onGameStateSaved.connect(*this, [this] { checkLevelUp(); });
}

void LevelManager::checkLevelUp() {
    const int level = model::ownTeam().level;
    // Stores the new level and yields the old one: going from 4 to 5 passes, and the next save at
    // 5 returns here.
    if (std::exchange(_currLevel, level) == level)
        return;
    // After a match its result panel shows the level-up, once the rewards have been counted.
    if (!BaseScreen::isCurrent(ScreenType::Match) && !BaseScreen::isCurrent(ScreenType::Season))
        showLevelUpPanel(level);
    AnalyticsManager::setUserProperty("level", std::to_string(level));
    AnalyticsManager::LevelUp(level);
}

void LevelManager::showLevelUpPanel(int newLevel) {
    // Noted even if the panel stays away, so a later save at this level does not bring it up.
    _currLevel = newLevel;
    if (!Tours::isRunning() && !BasePopup::getPopupByType(PopupType::Unlock))
        onLevelUpToShow.emit(newLevel);
}

const model::LevelData& LevelManager::getCurrLevelData() const {
    // Goes by the level last noticed here, not by the team's current one.
    return model::entryOrDefault(DataProxy::gameData().levels, _currLevel);
}

int LevelManager::getLevelByFans(int fans) {
    return DataProxy::gameData().levelByFans(fans);
}

int LevelManager::getLevelByUnlockFeature(std::string_view feature) {
    return DataProxy::gameData().levelByFeature(feature);
}

bool LevelManager::isLevelRewardAvailable(int level) {
    return DataProxy::gameState().isLevelRewardAvailable(level);
}

} // namespace spotkick::shell
