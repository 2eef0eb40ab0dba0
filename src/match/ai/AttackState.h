#pragma once

#include "match/ai/BaseAIState.h"
#include "match/rules/PitchSpot.h"

#include <optional>

namespace spotkick::AI {

/// A point to which the bot might dribble. The scores run from 0 to 1.
struct AttackPointInfo {
    Vec2 pos;
    float distToGoalVal = 0;
    float seeingGoalVal = 0;
    float distToRivalVal = 1;
    float angleDiffToRivalVal = 1;
    float averageVal = 0;
};

/// The bot with the ball: it dribbles to the best of a fan of points, and shoots when the shot would go in.
class AttackState : public BaseAIState {
public:
    using BaseAIState::BaseAIState;

    void start() override;

    /// The candidates within the bounds, in the order of the fan.
    std::vector<AttackPointInfo> getAllPointInfo() const;

private:
    void execute() override;
    /// True when it has shot.
    bool shootControl();
    /// Sends the ball past the goal, for a bot that goes easy. True when it has shot.
    bool shootWide();
    bool isOnTarget(Vec2 goalWallHit) const;
    void choosePoint();
    AttackPointInfo scorePoint(Vec2 point) const;
    /// Whether the goal can be seen this way, off a wall if attempts remain.
    bool rayToGoal(Vec2 startPos, Vec2 direction, int attemptRemain) const;

    std::optional<AttackPointInfo> currAttackPoint;
    /// Against a beginner, drawn as the bot gets the ball: otherwise its shots in this attack go wide.
    bool meantToScore = true;
};

} // namespace spotkick::AI
