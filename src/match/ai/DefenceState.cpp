/*
 * Steers the bot while it lacks the ball, on two clocks. Each thought picks a direction, uses
 * power-ups and perhaps slides; each fixed step runs the current state down, swaps it once it is
 * over, and turns the direction into the player's target. The two meet in _moveDirection and
 * currState. A kickOff() has to follow start(), since both set _holdSeconds and the later call
 * wins.
 */
#include "match/ai/DefenceState.h"

#include "engine/scene/Stage.h"
#include "foundation/config/Config.h"
#include "foundation/util/MathUtil.h"
#include "match/ai/BeginnersBot.h"
#include "match/rules/Match.h"

namespace spotkick::AI {
namespace {

using enum DefenceStateEnum;
using enum model::PowerupType;
namespace MathUtil = util::MathUtil;

constexpr float kIdleSeconds = 0.2f;
constexpr Vec2 kFallBackDistance{300, 800};
constexpr float kNearestToOwnGoal = 300;
/// The bot presses whenever the rival is this near to its goal, or the ball this near to it.
constexpr float kDangerDistance = 400;
constexpr float kPressDistance = 150;

constexpr float kSlideRangeFactor = 2.5f;
constexpr float kInFrontDegrees = 90;
constexpr float kSureTackleDistance = 90;
constexpr float kSlideDelay = 1;

} // namespace

void DefenceState::start() {
    BaseAIState::start();
    changeDefenceState(IdleState);
    // Has to follow changeDefenceState, which has just put a random state time in the counter.
    stateTimeCounter = kIdleSeconds;
    _moveDirection = AIPlayer.headingVec;
    // A lead of 0 still counts here, because the test is whether there is a value. A bot that
    // leads by 2 and has just lost the ball waits 3 seconds; in other cases the 0 clears an
    // earlier wait.
    const auto lead = beginnersLead();
    _holdSeconds = lead && ball().prevOwner == &AIPlayer ? BeginnersBot::retakeWait(*lead) : 0;
}

void DefenceState::kickOff() {
    if (const auto lead = beginnersLead())
        _holdSeconds = BeginnersBot::kickOffWait(*lead);
}

bool DefenceState::isHolding() const {
    return secondsRunning() < _holdSeconds;
}

void DefenceState::changeDefenceState(DefenceStateEnum newState) {
    currState = newState;
    // The fall-back distance is drawn anew on each entry to PreventingGoal, so the bot does not
    // keep to one depth.
    stateTimeCounter = stage().random.range(settings().defMinStateTime, settings().defMaxStateTime);
    if (newState == PreventingGoal)
        _distToRival = stage().random.range(kFallBackDistance.x, kFallBackDistance.y);
}

void DefenceState::fixedUpdate() {
    // The counter stands still during a hold, so the idle time is still to come when the hold
    // ends.
    if (!isRunning() || !match().isPlaying() || AIPlayer.isFastMoving || isHolding())
        return;
    stateTimeCounter -= kFixedStep;
    if (stateTimeCounter < 0) {
        // Danger is looked at only when a state runs out, so a bot that is falling back does not
        // break off midway.
        const bool urgent = rivalPlayer().rivalGoalPostDist() < kDangerDistance ||
                            distance(AIPlayer.position(), ballPosition) < kPressDistance;
        // Against a beginner it never keeps goal, so that their shots have a way in.
        const bool presses = urgent || currState == PreventingGoal || beginnersLead();
        changeDefenceState(presses ? Pressing : PreventingGoal);
    }
    if (currState != IdleState)
        moveControl();
}

void DefenceState::moveControl() {
    if (ball().nextOwner() == &AIPlayer) {
        AIPlayer.targetPos = ball().lastTargetSpot().localPosition;
        _moveDirection = AIPlayer.targetPos - AIPlayer.position();
    } else {
        // The target is moved one spot ahead on each step, so the bot never arrives and keeps
        // running between thoughts.
        AIPlayer.targetPos = AIPlayer.position() + _moveDirection.normalized() * Config::spotSize;
    }
}

void DefenceState::execute() {
    if (isHolding())
        return;
    // With no new aim the bot keeps its last direction.
    if (const auto aim = chooseAim())
        _moveDirection = *aim - AIPlayer.position();
    powerupControl({SmallGoalPost, InvisiblePlayers, FakePlayers, FreezePlayer, ExtraTime});
    actionToBall();
}

std::optional<Vec2> DefenceState::chooseAim() const {
    Random& random = stage().random;
    if (!ball().owner())
        return ballPosition;
    if (currState == Pressing && random.chance(settings().defPressFrequency)) {
        const float angle = random.range(-settings().defPressRandomAngleRange, settings().defPressRandomAngleRange);
        // Aims at a random point around the ball rather than at the ball itself.
        return ballPosition +
               MathUtil::AngleToVector(angle, random.range(0, Config::clientConfig().playerSlideTackleRange));
    }
    if (currState == PreventingGoal && random.chance(settings().defPreventFrequency)) {
        const Vec2 goal = AIPlayer.myGoalSpot->localPosition;
        const Vec2 toRival = rivalPosition - goal;
        // With _distToRival at 400, a rival 1000 from the goal puts the bot 600 from it; a rival
        // at 500 would give 100, which is raised to 300.
        return goal + toRival.normalized() * std::max(toRival.length() - _distToRival, kNearestToOwnGoal);
    }
    return std::nullopt;
}

void DefenceState::actionToBall() const {
    if (!ball().owner())
        return;
    const float gap = distance(AIPlayer.position(), rivalPosition);
    const float turn =
        MathUtil::VectorToAngle(AIPlayer.facing()) - MathUtil::GetAngle(AIPlayer.position(), ballPosition);
    const bool inReach =
        gap < Config::clientConfig().playerSlideTackleRange * kSlideRangeFactor && std::abs(turn) < kInFrontDegrees;
    // In reach, the slide is a matter of chance at each thought. Against a rival who stands still
    // within 90 it needs neither luck nor the right facing.
    if ((inReach && stage().random.chance(settings().defSlideTackleFrequency)) ||
        (gap < kSureTackleDistance && !rivalPlayer().isMoving()))
        slide();
}

void DefenceState::slide() const {
    const auto lead = beginnersLead();
    // A bot that leads a beginner by 2 waits 6 seconds instead of 1.
    if (!AIPlayer.disableMoving && secondsRunning() >= (lead ? BeginnersBot::slideDelay(*lead) : kSlideDelay))
        AIPlayer.tackle();
}

} // namespace spotkick::AI
