/*
 * Turns a fan count into progress between two team levels, using the thresholds of the catalogue's
 * level table.
 */
#include "foundation/model/LevelProgress.h"

#include "foundation/model/DataProxy.h"

#include <algorithm>

namespace spotkick::model {

int getRequiredFansForLevel(int level) {
    const std::vector<LevelData>& levels = DataProxy::gameData().levels;
    return levels.empty() ? 0 : levels[std::clamp(level, 0, static_cast<int>(levels.size()) - 1)].fans;
}

float getLevelBarValue(int fans, int level) {
    if (fans == 0)
        return 0;
    // Also catches an empty table, where the right side is -1.
    if (level >= std::ssize(DataProxy::gameData().levels) - 1)
        return 1;
    const auto from = static_cast<float>(getRequiredFansForLevel(level));
    const auto to = static_cast<float>(getRequiredFansForLevel(level + 1));
    // With thresholds 100 and 300, 150 fans fill 50 of 200, or 0.25. Equal thresholds count as
    // full, which avoids a division by zero.
    return to > from ? std::clamp((static_cast<float>(fans) - from) / (to - from), 0.0f, 1.0f) : 1;
}

} // namespace spotkick::model
