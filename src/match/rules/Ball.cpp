/*
 * Moves the ball each frame by one of three drivers, in this order: the wall physics once it is in
 * a net, its owner, or its path of spots. `setTargetSpots` fixes the path and its braking, and
 * `changeOwner` switches between carried and free and tells the match. `init` must come before the
 * first `update`, since it supplies the match, the current spot and a path that is never empty.
 */
#include "match/rules/Ball.h"

#include "core/Log.h"
#include "foundation/audio/AudioEffects.h"
#include "foundation/config/Config.h"
#include "match/rules/Match.h"
#include "online/commands/NetworkCMDManager.h"

namespace spotkick::game {
namespace {

/// Slower than this a free ball would never reach the end of its path. Game units per second.
constexpr float kFloorSpeed = 30;
constexpr float kDribbleDistance = 2.8f * Config::spotSize;
/// A dribbled ball stays this far inside the walls, through which its carrier would otherwise push it.
constexpr float kRadius = 20;
/// World units per second at which a shot of full power enters the net.
constexpr float kNetRollSpeed = 14;
/// The part of `ballMoveSpeed` above which a bounce is shown.
constexpr float kHardBounce = 0.6f;

constexpr int kKickOffSpotOfA = 430;
constexpr int kKickOffSpotOfB = 1069;
constexpr int kSpotsBesidePosts[] = {42, 43, 47, 48, 1421, 1422, 1427, 1428};

} // namespace

SPOTKICK_COMPONENT(Ball);

void Ball::init(Match& owner) {
    match = &owner;
    placeOn(match->pitch->getPitchSpotByIndex(0));
}

void Ball::placeOn(PitchSpot& spot) {
    currSpot = &spot;
    // The path is measured from `currSpot`, which is therefore set first; the length is then 0.
    setTargetSpots(PathChange::New, {&spot});
    node().setPosition(spot.localPosition);
}

void Ball::placeOnKickOffSpot() {
    placeOn(match->pitch->getPitchSpotByIndex(match->starterIsTeamA ? kKickOffSpotOfA : kKickOffSpotOfB));
}

void Ball::setTargetSpots(PathChange change, Spots spots) {
    // Ignoring an empty path keeps `_targetSpots.back()` valid for the methods that read it
    // unchecked.
    if (spots.empty())
        return;
    _targetSpots = std::move(spots);
    if (change == PathChange::Update) {
        // Progress is kept but held within the new path: index 4 on a path cut to 3 spots becomes
        // 2.
        currTargetSpotIndex = std::min(currTargetSpotIndex, _targetSpots.size() - 1);
        return;
    }

    float length = 0;
    Vec2 from = currSpot->localPosition;
    for (const PitchSpot* spot : _targetSpots)
        length += distance(std::exchange(from, spot->localPosition), spot->localPosition);
    // Constant braking that would bring the ball to rest at the end of the path: a speed of 600
    // over 900 units gives -360000 / 1800 = -200 per second squared. A path of no length would
    // divide by zero, so it gets the strongest braking instead.
    _deceleration = length > 0 ? -speed * speed / (2 * length) : std::numeric_limits<float>::lowest();
    currTargetSpotIndex = 0;
    isMoving = true;
}

void Ball::updateBallTargetSpot(const PitchSpot& updateSpot, int nextOwnerId, PitchSpot& lastSpot) {
    // If the spot is not on the present path, both the path and the next owner stay as they are.
    const auto cut = std::ranges::find(_targetSpots, &updateSpot);
    if (cut == _targetSpots.end())
        return;
    log::info("updateBallTargetSpot:: {}", cut - _targetSpots.begin());
    // With a path of a, b, c, d, cutting at c and ending on x gives a, b, x.
    Spots shortened(_targetSpots.begin(), cut);
    shortened.push_back(&lastSpot);
    setTargetSpots(PathChange::Update, std::move(shortened));
    // Comes after the new path, because `setNextOwner` sends the player to its last spot.
    setNextOwner(match->getPlayerById(nextOwnerId));
}

void Ball::setNextOwner(Player* player) {
    _nextOwner = player;
    if (player && player->team->isPlayedHere())
        player->targetPos = lastTargetSpot().localPosition;
}

void Ball::changeOwner(Player* newOwner, SendToRival send) {
    if (newOwner == _owner)
        return;
    // Ends any physics roll, which would otherwise go on overriding the owner and the path in
    // `update`.
    match->pitch->walls.rigid.stop();
    Player* oldOwner = std::exchange(_owner, newOwner);
    if (oldOwner)
        prevOwner = oldOwner;
    if (newOwner) {
        _nextOwner = nullptr;
        speed = Config::clientConfig().ballMoveSpeed;
    }
    effects->showTrail(!newOwner);
    // Only a ball taken straight from another player brings invulnerability and the capture
    // effect; picking up a free one does not.
    if (newOwner && oldOwner) {
        newOwner->setInvulnerable(true);
        effects->showCaptureEffect();
    }

    // The match is told only after the ball's own fields have changed, so that it finds the new
    // state.
    match->ballOwnerChanged(newOwner, oldOwner);
    if (send == SendToRival::Yes)
        net::NetworkCMDManager::CmdChangeBallOwner(newOwner->id);
}

void Ball::matchStateChanged(model::MatchStateEnum newState) {
    if (newState == model::MatchStateEnum::GOAL)
        changeOwner(nullptr);
    if (newState != model::MatchStateEnum::READY_TO_PLAY)
        return;

    match->pitch->walls.rigid.stop();
    // Cleared directly and not through `changeOwner`, so the match gets no change of owner from
    // this reset.
    _owner = _nextOwner = nullptr;
    // The last touch names the device that awards a free ball, and after a goal the two may disagree about it.
    if (match->isOnline())
        prevOwner = &match->starterTeam().rival().player();
    speed = Config::clientConfig().ballMoveSpeed;
    placeOnKickOffSpot();
    effects->showKickOff();
}

void Ball::update(float dt) {
    const Vec2 prevPos = position();
    // The spot is that of the position before this frame's move, and the checks below work from
    // it.
    currSpot = &match->pitch->getPitchSpotByScreen(prevPos);
    if (match->isPlaying() && !_owner)
        checkGoalLine();
    if (isOnLastSpot())
        isMoving = false;

    if (const RigidBody& rigid = match->pitch->walls.rigid; rigid.simulated())
        node().setPosition(rigid.position() * kUnitsPerWorldUnit);
    else if (_owner)
        followOwner(dt);
    else
        followPath(dt);
    roll(prevPos, dt);
}

void Ball::checkGoalLine() {
    RigidBody& rigid = match->pitch->walls.rigid;
    audio::Audio& postHit = audio::effects().GoalPostBarHit;
    if (currSpot->isGoal() && isOnLastSpot()) {
        // Half of the full shooting power enters the net at 7 world units per second. The lower
        // bound of 1 guards against dividing by zero.
        const float share = speed / std::max(Config::clientConfig().playerMaxShootPower, 1);
        // Launched only when not yet simulated, so that later frames do not restart the roll;
        // `update` follows the body from this same frame on.
        if (!rigid.simulated())
            rigid.launch(position() / kUnitsPerWorldUnit, _direction * (share * kNetRollSpeed));
    } else if (isMoving && std::ranges::count(kSpotsBesidePosts, currSpot->index) > 0 && !postHit.isPlaying()) {
        postHit.play();
    }
}

void Ball::followOwner(float dt) {
    // A fast-moving owner draws the ball to his target, any other to a point just ahead of him.
    // The aim is then held inside the walls.
    const Vec2 aim =
        _owner->isFastMoving ? _owner->targetPos : _owner->position() + _owner->facing() * kDribbleDistance;
    node().setPosition(moveTowards(position(), PitchWalls::kFaces.grown(-kRadius).nearest(aim), speed * dt));
}

void Ball::followPath(float dt) {
    const Vec2 target = targetSpot().localPosition;
    node().setPosition(moveTowards(position(), target, speed * dt));
    // A path that ends in a goal is not braked, so a shot keeps its speed up to the line.
    if (!lastTargetSpot().isGoal())
        speed = std::max(speed + _deceleration * dt, kFloorSpeed);

    // The last spot is never passed, which keeps the index valid. Earlier ones count as reached
    // within one spot size, and the ball is then set exactly on them.
    if (currTargetSpotIndex + 1 == _targetSpots.size() || distance(position(), target) > Config::spotSize)
        return;
    if (speed > kHardBounce * Config::clientConfig().ballMoveSpeed)
        match->onBallBounce.emit(position());
    node().setPosition(target);
    ++currTargetSpotIndex;
}

// A standing ball returns early and keeps its last direction.
void Ball::roll(Vec2 from, float dt) {
    if (_owner && _owner->isMoving())
        _direction = _owner->headingVec;
    else if (isMoving)
        _direction = (position() - from).normalized();
    else
        return;
    effects->roll(_direction, dt);
}

} // namespace spotkick::game
