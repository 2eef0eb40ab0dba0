#pragma once

#include "foundation/model/Mission.h"

#include <vector>

namespace spotkick::shell {

/// What missions need to know of a match. The match screen implements it, and is found as the current screen.
class MissionMatch {
public:
    struct Facts {
        bool isTutorial = false;
        bool isFriendly = false;
        bool isOver = false;
        int ownGoals = 0;
        int rivalGoals = 0;
        int stadId = -1;
        /// The number of the power-up type that the player's team is using, or -1.
        int currentPowerup = -1;
        /// How many spots the ball's present path has.
        int ballTargetSpots = 0;
        /// The emoji that the player sent last, or -1.
        int lastSmiley = -1;
    };

    virtual Facts missionFacts() const = 0;
    /// The match's own copy of the player's missions, in which its steps are counted.
    virtual std::vector<model::Mission>& matchMissions() = 0;
    virtual void addMissionMatchLog(int missionId, int eventIndex) = 0;

protected:
    ~MissionMatch() = default;
};

} // namespace spotkick::shell
