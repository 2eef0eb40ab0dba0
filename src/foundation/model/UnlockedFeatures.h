#pragma once

#include "foundation/model/PowerupData.h"

namespace spotkick::model {

/// Which parts of the game the player has unlocked. Eight of the flags bear the names of the power-ups.
struct UnlockedFeatures {
    bool DailyReward = false;
    bool SecondPowerup = false;
    bool ThirdPowerup = false;
    bool ExtraTime = false;
    bool SmallGoalPost = false;
    bool LargeGoalPost = false;
    bool FakePlayers = false;
    bool InvisiblePlayers = false;
    bool FreezePlayer = false;
    bool FireShoot = false;
    bool InvisibleBall = false;
    bool ClubCreate = false;
    bool ClubJoin = false;

    static std::vector<std::string_view> names();
    bool has(std::string_view name) const;
    bool has(PowerupType type) const;
    /// A name that is no feature changes nothing.
    void unlock(std::string_view name);
};
BOOST_DESCRIBE_STRUCT(UnlockedFeatures, (),
                      (DailyReward, SecondPowerup, ThirdPowerup, ExtraTime, SmallGoalPost, LargeGoalPost, FakePlayers,
                       InvisiblePlayers, FreezePlayer, FireShoot, InvisibleBall, ClubCreate, ClubJoin))

} // namespace spotkick::model
