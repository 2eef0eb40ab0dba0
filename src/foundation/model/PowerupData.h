#pragma once

#include "foundation/model/RarityCategory.h"
#include "foundation/model/RequirementData.h"

#include <string>
#include <vector>

namespace spotkick::model {

BOOST_DEFINE_ENUM_CLASS(PowerupType, ExtraTime, SmallGoalPost, LargeGoalPost, FakePlayers, InvisiblePlayers,
                        FreezePlayer, FireShoot, InvisibleBall)

/// What one level of a power-up costs and gives.
struct PowerupLevelData {
    RequirementData requires_;
    int time = 0; ///< Seconds that the effect lasts.
    int fans = 0; ///< Gained by upgrading to this level.
};
BOOST_DESCRIBE_STRUCT(PowerupLevelData, (), (requires_, time, fans))

/// A power-up of the catalogue, of the player or of a prize.
struct PowerupData {
    static constexpr MapKey mapKey{"type", "p"};

    PowerupType type{};
    RarityCategory category{};
    int level = 0;
    std::vector<PowerupLevelData> levels;
    int amount = 0; ///< Uses held, or given by a prize.

    /// All zero when `level` is outside the table.
    const PowerupLevelData& levelData() const;
    /// Null at the last level.
    const PowerupLevelData* nextLevelData() const;
    bool isUnlocked() const;
    std::string translatedTitle() const;

    static std::optional<PowerupType> GetPowerupTypeByString(std::string_view name);
    /// The player's power-up, or null for an unknown name or a type the player lacks.
    static PowerupData* GetPowerupByString(std::string_view name);
    static PowerupData* GetPowerup(PowerupType type);
};
BOOST_DESCRIBE_STRUCT(PowerupData, (), (type, category, level, levels, amount))

std::string translatedTitle(PowerupType type);

} // namespace spotkick::model
