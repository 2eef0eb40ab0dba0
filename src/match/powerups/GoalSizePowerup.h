#pragma once

#include "match/powerups/BasePowerup.h"

namespace spotkick::game {

/// Changes the width of one goal, on the grid and to the eye. It declines while the ball is on a goal spot.
class GoalSizePowerup : public BasePowerup {
protected:
    struct Change {
        bool ofOwnGoal = false;
        int rows = 0;
        float postScale = 1;
    };
    explicit GoalSizePowerup(Change change) : change(change) {}

private:
    bool activate() override;
    void deactivate() override;
    Team& defender() const;

    const Change change;
};

/// Shrinks the team's own goal.
struct SmallGoalPowerup : GoalSizePowerup {
    SmallGoalPowerup() : GoalSizePowerup({.ofOwnGoal = true, .rows = 4, .postScale = 0.6f}) {}
};

/// Widens the goal that the team attacks.
struct LargeGoalPowerup : GoalSizePowerup {
    LargeGoalPowerup() : GoalSizePowerup({.ofOwnGoal = false, .rows = 8, .postScale = 1.3f}) {}
};

} // namespace spotkick::game
