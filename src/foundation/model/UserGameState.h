#pragma once

#include "foundation/model/ClubMember.h"
#include "foundation/model/Mission.h"
#include "foundation/model/Season.h"
#include "foundation/model/TeamInfoData.h"
#include "foundation/model/UnlockedFeatures.h"

namespace spotkick::model {

/// The player's balances, team and progress.
struct UserGameState {
    int dailyRewardLastRewardDay = 0;
    int dailyRewardCurrDay = 0;
    int golds = 0;
    int diamonds = 0;
    int energyDrinks = 0;
    int energyFillStartTime = 0; ///< When the energy would have been 0.
    OrderedMap<PowerupType, PowerupData> powerups;
    TeamInfoData teamInfo;
    OrderedMap<std::string, bool> completedLevelIds; ///< Claimed level rewards, under `levelKey`.
    UnlockedFeatures unlockedFeatures;
    Season clubSeason;
    std::string clubId; ///< Empty without a club.
    ClubMemberRole clubRole{};

    static std::string levelKey(int level) { return "level" + std::to_string(level); }
    bool isLevelRewardAvailable(int level) const;
    bool isDailyRewardAvailable() const { return dailyRewardCurrDay != dailyRewardLastRewardDay; }
    bool canAfford(const RequirementData& price) const { return golds >= price.golds && diamonds >= price.diamonds; }

    /// A count of 0 or less means no energy.
    static int getEnergyAmount();
    static int getSecondsToNextEnergy();
    static Mission* getMissionStateById(int id);
    static std::vector<Mission*> getMissionStatesByType(MissionType missionType);
    /// Without the finished and the expired ones.
    static std::vector<Mission*> getAvailableMissionStatesByType(MissionType missionType);
};
BOOST_DESCRIBE_STRUCT(UserGameState, (),
                      (dailyRewardLastRewardDay, dailyRewardCurrDay, golds, diamonds, energyDrinks, energyFillStartTime,
                       powerups, teamInfo, completedLevelIds, unlockedFeatures, clubSeason, clubId, clubRole))

} // namespace spotkick::model
