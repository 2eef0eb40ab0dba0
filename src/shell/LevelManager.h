#pragma once

#include "core/Service.h"
#include "core/Signal.h"
#include "foundation/model/LevelData.h"
#include "foundation/model/LevelProgress.h"

namespace spotkick::shell {

/// Reads the level table, and notices when the back end has raised the player's level.
/// The fans that a level takes and the bar's fill are in LevelProgress.h, since the shared widgets need them too.
class LevelManager : public Service<LevelManager>, private Owner {
public:
    /// Asks for the level-up panel, with the new level.
    Signal<int> onLevelUpToShow;

    void init();
    /// The panel stays away during a tour or an unlock celebration.
    void showLevelUpPanel(int newLevel);
    const model::LevelData& getCurrLevelData() const;

    static int getLevelByFans(int fans);
    /// -1 when no level unlocks it.
    static int getLevelByUnlockFeature(std::string_view feature);
    static bool isLevelRewardAvailable(int level);

private:
    void checkLevelUp();

    int _currLevel = 0;
};

} // namespace spotkick::shell
