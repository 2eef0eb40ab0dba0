/*
 * Looks up entries in the catalogue's tables. The searches run from the front, so the first match
 * wins, and a miss gives null or -1. Pointers and references returned here point into the
 * catalogue itself.
 */
#include "foundation/model/GameData.h"

#include "foundation/model/TableEntry.h"

namespace spotkick::model {

namespace {

int firstLevelWhere(const std::vector<LevelData>& levels, const auto& condition) {
    const auto found = std::ranges::find_if(levels, condition);
    return found == levels.end() ? -1 : static_cast<int>(found - levels.begin());
}

} // namespace

const PowerupData* GameData::powerup(PowerupType type) const {
    const auto found = std::ranges::find(powerups, type, &PowerupData::type);
    return found == powerups.end() ? nullptr : &*found;
}

// Relies on levels sorted by rising fans: it finds the first level that asks for more and steps
// back one. With levels at 0, 100 and 250 fans, 100 fans stop at index 2 and give level 1. The max
// keeps an empty table at 0.
int GameData::levelByFans(int fans) const {
    const auto beyond = std::ranges::find_if(levels, [&](const LevelData& level) { return level.fans > fans; });
    return std::max(0, static_cast<int>(beyond - levels.begin()) - 1);
}

int GameData::levelByFeature(std::string_view feature) const {
    return firstLevelWhere(levels, [&](const LevelData& level) { return level.unlockedFeature == feature; });
}

int GameData::levelByItem(int id) const {
    return firstLevelWhere(levels, [&](const LevelData& level) { return level.gameItemId == id; });
}

const SeasonSettings& GameData::seasonSettings(SeasonType type) const {
    return type == SeasonType::Users ? userSeasonSettings : clubSeasonSettings;
}

const SeasonRewardInfo& GameData::seasonRewards(int seasonLevel) const {
    const int last = static_cast<int>(seasonRewardInfoByLevel.size()) - 1;
    // In an empty table `last` is -1, and the outer max still yields index 0. std::clamp would not
    // allow such bounds.
    return entryOrDefault(seasonRewardInfoByLevel, std::max(0, std::min(seasonLevel, last)));
}

} // namespace spotkick::model
