/*
 * Drives the bot while it attacks. Each thought first tries to shoot; if no shot is made, the bot
 * heads for a kept or newly chosen point and may use a powerup. Points come from a fan round its
 * heading, scored on the goal and the rival, and one of the best is drawn. Shots are worked out in
 * advance by calcTargets() and taken only if they pass tests of time, aim and chance. Against a
 * beginner, the lead can hold shots back or send them wide.
 */
#include "match/ai/AttackState.h"

#include "engine/scene/Stage.h"
#include "foundation/config/Config.h"
#include "foundation/util/MathUtil.h"
#include "match/ai/BeginnersBot.h"
#include "match/rules/Match.h"
#include "match/rules/ShotPath.h"

namespace spotkick::AI {
namespace {

using enum model::PowerupType;
using game::PitchWalls;
namespace MathUtil = util::MathUtil;

// Steps of kFanStepDegrees from the heading, so 105 degrees one way and 135 the other. The order
// matters: points with equal scores keep it when sorted, so straight on comes first.
constexpr int kFan[] = {0, 1, 2, 3, 4, 5, 6, 7, -1, -2, -3, -4, -5, -6, -7, -8, -9};
constexpr float kFanStepDegrees = 15;

/// A rival who is this much further from a point than the goal is does not count against it.
constexpr float kHeadStart = 200;
constexpr float kLeastThreatRange = 300;
constexpr float kFramesPerSecond = 60;
constexpr float kSafeAngle = 70;
/// How a rival in a penalty area counts, since nobody intercepts from there.
constexpr float kBoxedRivalDistance = 500;
constexpr float kBoxedRivalAngle = 100;

// The reach shrinks with the attempts left: two lengths of kSightPerAttempt for the first ray, one
// after a rebound.
constexpr int kSightAttempts = 2;
constexpr float kSightPerAttempt = 7 * kUnitsPerWorldUnit;
// Starts the rebound a little off the wall, so that the ray does not meet the same wall at once.
constexpr float kSightRestart = 0.5f * kUnitsPerWorldUnit;

constexpr float kDirectShotChance = 0.25f;
constexpr float kShotDelay = 0.6f;
/// A goal line met to the right of this is the bot's own.
constexpr float kGoalEndX = 500;
/// The part of the goal's width that a perfectly accurate bot aims at.
constexpr float kNarrowestAim = 0.2f;
/// A shot meant to miss turns this far off the way the bot faces, one way or the other.
constexpr float kWideOfTheGoal[] = {25, 40, 55, 70, 90, -25, -40, -55, -70, -90};
/// From the middle of the goal, where a shot meant to miss meets the goal line at the nearest.
constexpr float kWideOfThePost = game::PitchWalls::kGoalWidth / 2 + 40;

/// The side of the goal that the bot attacks is open.
bool boundControl(Vec2 point) {
    const model::ClientConfig& config = Config::clientConfig();
    return point.x <= Config::gameSize.x - config.boundIndentX && point.y >= config.boundIndentY &&
           point.y <= Config::gameSize.y - config.boundIndentY;
}

} // namespace

void AttackState::start() {
    BaseAIState::start();
    // No lead means that the bot does not go easy, and it then always means to score.
    const auto lead = beginnersLead();
    meantToScore = !lead || stage().random.chance(BeginnersBot::onTargetChance(*lead));
}

void AttackState::execute() {
    // A shot ends the thought, so no new target or powerup follows it.
    if (AIPlayer.isPassive() || shootControl())
        return;
    // A point is kept from one thought to the next so that the bot holds its course, and is
    // replaced only by chance.
    if (!currAttackPoint || stage().random.chance(settings().attDecisionFrequency))
        choosePoint();
    if (currAttackPoint)
        AIPlayer.targetPos = currAttackPoint->pos;
    powerupControl({LargeGoalPost, InvisibleBall, FireShoot, FreezePlayer});
}

void AttackState::choosePoint() {
    std::vector<AttackPointInfo> points = getAllPointInfo();
    // Leaves the former point in place when the whole fan is out of bounds.
    if (points.empty())
        return;
    std::ranges::stable_sort(points, std::greater{}, &AttackPointInfo::averageVal);
    // The range is how far down the sorted list the draw may reach: with 3, a draw of 0.5 gives
    // index 1, the second best. With 0 the best is always taken. The clamp keeps the index inside
    // the list.
    const float range = std::clamp<float>(settings().attDecisionRange, 0, points.size() - 1);
    currAttackPoint = points[static_cast<size_t>(stage().random.value() * range)];
}

std::vector<AttackPointInfo> AttackState::getAllPointInfo() const {
    std::vector<AttackPointInfo> points;
    for (const int step : kFan) {
        const Vec2 direction = Vec2::fromAngle(AIPlayer.headingVec.angle() + step * kFanStepDegrees);
        if (const Vec2 point = AIPlayer.position() + direction * settings().attMoveDist; boundControl(point))
            points.push_back(scorePoint(point));
    }
    return points;
}

AttackPointInfo AttackState::scorePoint(Vec2 point) const {
    const model::AISettings& weights = settings();
    const game::Player& rival = rivalPlayer();
    const float distToGoal = distance(point, AIPlayer.rivalGoalSpot->localPosition);
    const float gain = AIPlayer.rivalGoalPostDist() - distToGoal;

    AttackPointInfo info{.pos = point};
    // Coming nearer by the full attMoveDist scores 1, no gain 0.5, and falling back by as much 0.
    info.distToGoalVal = 0.5f + gain / (2 * std::max(weights.attMoveDist, 1.0f));
    // Looks from the ball through the point, not from the point itself.
    info.seeingGoalVal = rayToGoal(ball().position(), point - ball().position(), kSightAttempts) ? 1 : 0;

    const bool boxed = rival.currSpot->isPenalty();
    const float distToRival = boxed ? kBoxedRivalDistance : distance(rivalPosition, point);
    const float angleDiffToRival =
        boxed ? kBoxedRivalAngle
              : std::abs(MathUtil::GetAngle(rivalPosition, point) - MathUtil::VectorToAngle(rival.headingVec));
    // At 60 frames, a currMovingAmount of 8 threatens 480; a slow rival still threatens
    // kLeastThreatRange.
    const float threatRange = std::max(rival.currMovingAmount * kFramesPerSecond, kLeastThreatRange);
    // Otherwise both rival scores keep their default of 1, as if there were no threat. Inside, a
    // rival 240 away with a range of 480 scores 0.5 for distance, and the angle reaches 1 at
    // kSafeAngle.
    if (distToRival - kHeadStart < distToGoal && distToRival < threatRange) {
        info.distToRivalVal = distToRival / threatRange;
        info.angleDiffToRivalVal = std::min(angleDiffToRival / kSafeAngle, 1.0f);
    }

    // The divisor is the same for every point, so only the weights affect the ranking.
    info.averageVal =
        (info.distToGoalVal * weights.attDistToGoalWeight + info.seeingGoalVal * weights.attAngleToGoalWeight +
         info.distToRivalVal * weights.attDistToRivalWeight +
         info.angleDiffToRivalVal * weights.attAngleDiffToRivalWeight) /
        4;
    return info;
}

// Follows one ray and calls itself for the rebound, with one attempt fewer each time, which ends
// the recursion. Players block the view unless the rival is in a penalty area.
bool AttackState::rayToGoal(Vec2 startPos, Vec2 direction, int attemptRemain) const {
    const unsigned layers =
        PitchWalls::kGoalMouths | PitchWalls::kWalls | (rivalPlayer().currSpot->isPenalty() ? 0 : PitchWalls::kPlayers);
    const Vec2 way = direction.normalized();
    const auto hit = match().pitch->walls.raycast(startPos, way * (kSightPerAttempt * attemptRemain), layers);
    if (!hit)
        return false;
    // Anything but a wall settles the matter: a goal with a fitting tag is seen, a player in the
    // way is not.
    if (!hit->isBound())
        return hit->tag == PitchWalls::kOwnGoalTag ||
               (AIPlayer.team->isUserTeam && hit->tag == PitchWalls::kRivalGoalTag);
    // The rebound keeps x and turns y round, so (0.6, 0.8) goes on as (0.6, -0.8).
    const Vec2 rebound{way.x, -way.y};
    return attemptRemain > 1 && rayToGoal(hit->point + rebound * kSightRestart, rebound, attemptRemain - 1);
}

bool AttackState::shootControl() {
    if (!AIPlayer.hasBall() || AIPlayer.disableShooting)
        return false;
    if (const auto lead = beginnersLead()) {
        if (AIPlayer.rivalGoalPostDist() > BeginnersBot::shootingRange(*lead))
            return false;
        // Returns whether or not the wide shot came off, so an attack that is meant to miss never
        // reaches the aimed shot below.
        if (!meantToScore)
            return secondsRunning() >= kShotDelay && shootWide();
    }
    if (AIPlayer.shootFromCloseRange())
        return true;

    // The bot shoots as hard as its rival can, so that the match stays even.
    const int shootSpeed = game::shootPowerFor(rivalPlayer().levelData.shoot);
    game::ShotPath path = game::calcTargets(*match().pitch, ball().position(), shootSpeed, AIPlayer.headingVec);
    // A path with a single spot goes on only when the draw is no more than kDirectShotChance. The
    // draw is made anew at each thought, so a refused shot may still come later.
    if (path.spots.size() == 1 && stage().random.value() > kDirectShotChance)
        return false;
    // The hit must be tested before isOnTarget() reads it, as a path need not reach a goal line.
    if (secondsRunning() < kShotDelay || !path.goalWallHit || !isOnTarget(*path.goalWallHit))
        return false;
    // Nearness is 1 at the goal and falls with distance. At a quarter of the pitch it is 0.75;
    // with an attShootWeight of 0.4 the mean must exceed 0.6, so the draw must exceed 0.45. A
    // greater weight makes shots likelier.
    const float nearness = 1 - AIPlayer.rivalGoalPostDist() / Config::gameSize.x;
    if ((stage().random.value() + nearness) / 2 <= 1 - settings().attShootWeight)
        return false;
    AIPlayer.shoot(std::move(path.spots), shootSpeed, game::RivalIntersect::Check);
    return true;
}

// Tries the angles in turn and takes the first whose path misses. The random side mirrors the
// whole list, so the first try is 25 degrees either way. If none misses, nothing is shot and a
// later thought may try again.
bool AttackState::shootWide() {
    const int shootSpeed = game::shootPowerFor(rivalPlayer().levelData.shoot);
    const float side = stage().random.chance(0.5f) ? 1 : -1;
    for (const float degrees : kWideOfTheGoal) {
        game::ShotPath path = game::calcTargets(*match().pitch, ball().position(), shootSpeed,
                                                AIPlayer.headingVec.rotated(side * degrees));
        // A path also counts as wide if it meets no goal line, or the one at the bot's own end.
        const bool wide = !path.goalWallHit || path.goalWallHit->x > kGoalEndX ||
                          std::abs(path.goalWallHit->y - PitchWalls::kFaces.centre().y) > kWideOfThePost;
        if (wide) {
            AIPlayer.shoot(std::move(path.spots), shootSpeed, game::RivalIntersect::Check);
            return true;
        }
    }
    return false;
}

bool AttackState::isOnTarget(Vec2 goalWallHit) const {
    if (goalWallHit.x > kGoalEndX)
        return false;
    // Drawn at each call, so the same path may fail now and pass at the next thought.
    const float accuracy = stage().random.range(settings().attShootAccurancyMin, settings().attShootAccurancy);
    // An accuracy of 0.5 leaves 0.6 of the goal's width, so the hit must be within 0.3 of the
    // width from the middle.
    const float window = PitchWalls::kGoalWidth * mix(1.0f, kNarrowestAim, accuracy);
    return std::abs(goalWallHit.y - PitchWalls::kFaces.centre().y) <= window / 2;
}

} // namespace spotkick::AI
