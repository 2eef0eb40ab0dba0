/*
 * Moves one footballer and carries out his shots, slides and boosts. Each frame `update` runs him
 * towards `targetPos`, which the shown code sets from the other device's points, from transports
 * to a spot and at the start of play. A shot made here goes through `shoot`, which settles the
 * path and who will receive the ball before sending both; one from the other device goes through
 * `shootFromRival`, which takes them as given. Changes of ball owner and of match state restart or
 * stop the bot's attack and defence.
 */
#include "match/rules/Player.h"

#include "core/Log.h"
#include "foundation/config/Config.h"
#include "foundation/model/DataProxy.h"
#include "foundation/ui/GameColors.h"
#include "match/ai/BotTeamFactory.h"
#include "match/rules/Match.h"
#include "online/commands/NetworkCMDManager.h"

namespace spotkick::game {
namespace {

using model::MatchStateEnum;
namespace NetworkCMDManager = net::NetworkCMDManager;

constexpr float kPassiveAfterShot = 0.25f;
// Both the length of the slide's tween and the time during which `isFastMoving` turns away further
// slides and targets from the rival's device.
constexpr float kSlideSeconds = 0.4f;
constexpr float kCloseRange = 150;
/// Nearer to the target than this, the player no longer turns.
constexpr float kArrivalDistance = 3;
// An index from 0, so each goal must list at least four spots.
constexpr size_t kMiddleGoalSpot = 3;

constexpr float kSlowestThought = 0.25f;
constexpr float kQuickestThought = 0.1f;
constexpr int kPacePercentForBeginners = 60;

constexpr float kReturnSeconds = 1;
constexpr float kFinalReturnSeconds = 1.5f;

const model::ClientConfig& config() {
    return Config::clientConfig();
}

float percent(int value) {
    return value / 100.0f;
}

// Movement and tweens end inside this inset rectangle; a point beyond it becomes the nearest point
// on its rim. Placing a player at once does not go through here.
Vec2 withinBounds(Vec2 point) {
    const Vec2 indent{static_cast<float>(config().boundIndentX), static_cast<float>(config().boundIndentY)};
    return Rect{indent, Config::gameSize - indent}.nearest(point);
}

} // namespace

SPOTKICK_COMPONENT(Player);

// The remainder brings the gap into -180 to 180, so the turn takes the shorter way: from 170 to
// -170 degrees the plain difference is -340, the gap 20. `mostDegrees` must not be negative, or
// the clamp's limits would cross.
void turnTowards(Node& node, Vec2 direction, float mostDegrees) {
    const float gap = std::remainder(direction.angle() - node.rotation(), 360.0f);
    node.setRotation(std::remainder(node.rotation() + std::clamp(gap, -mostDegrees, mostDegrees), 360.0f));
}

Match& Player::match() const {
    return team->match();
}

// The order matters: `lookAt` needs the goal spots, and `speed` needs the base speed from
// `takeSkills`. The ball must exist already, since both `transportToSpot` and `speed` ask it.
void Player::init() {
    myGoalSpot = match().pitch->getGoalSpots(*team)[kMiddleGoalSpot];
    rivalGoalSpot = match().pitch->getGoalSpots(team->rival())[kMiddleGoalSpot];
    transportToSpot(*readySpot);
    lookAt(rivalGoalSpot->localPosition);

    takeSkills(team->avatar());
    // Two sides with the same avatar would look alike, so the one that is not the user's takes the
    // rival colour. `avatarId` is fresh from `takeSkills`.
    if (!team->isUserTeam && avatarId == team->rival().avatar().id)
        clr = view::GameColors::RivalTeam;
    effects->init(*this);
    _moveTimeToTarget = (config().playerMoveDist - Config::spotSize) / speed();
}

// An avatar level beyond the table takes its last entry: level 12 of a table of ten reads index 9.
// An empty table leaves `levelData` as it was.
void Player::takeSkills(const model::AvatarItemData& avatar) {
    avatarId = avatar.id;
    if (!avatar.levels.empty())
        levelData = avatar.levels[std::clamp<int>(team->info.avatarLevel, 0, avatar.levels.size() - 1)];
    if (team->isAITeam) {
        // Thinking time comes from the full skill, before the cut for beginners below. A move
        // skill of 80 thinks for 0.13 s, yet against a beginner runs with 48.
        attackState.thinkTime = mix(kSlowestThought, kQuickestThought, percent(levelData.move));
        log::info("AI Attack Think Time:::{}", attackState.thinkTime);
        if (BotTeamFactory::facesBeginner())
            levelData.move = levelData.move * kPacePercentForBeginners / 100;
    }

    const model::ClientConfig& limits = config();
    // Skill 50 between speeds of 200 and 400 gives 300.
    baseSpeed = limits.playerMinSpeed + levelData.move * (limits.playerMaxSpeed - limits.playerMinSpeed) / 100;
    // Refill runs from the longest time down to the shortest as skill grows, duration the other
    // way, so a higher skill improves both.
    boostRefillTime = mix<float>(limits.boostRefillMaxTime, limits.boostRefillMinTime, percent(levelData.boostRefill));
    boostDurationTime =
        mix<float>(limits.boostDurationMinTime, limits.boostDurationMaxTime, percent(levelData.boostDuration));
}

void Player::start() {
    if (!team->isAITeam)
        body = &match().pitch->walls.addPlayer();
}

// Base 300, boost factor 1.5 and a ball multiplier of 80 give 360. The floor of 1 matters to
// `init` and `addTargetSpotFromRival`, which divide by this.
int Player::speed() const {
    const float carrying = hasBall() ? config().playerBallSpeedMult : 100;
    return std::max(static_cast<int>(boostSpeedFactor * baseSpeed * carrying / 100), 1);
}

bool Player::hasBall() const {
    return match().ball->owner() == this;
}

float Player::ballDistance() const {
    return distance(match().ball->currSpot->localPosition, position());
}

// Follows the body's rotation, not `headingVec`, so a slide begun in the middle of a turn goes
// where the body points.
PitchSpot& Player::slideSpot() const {
    return match().pitch->getPitchSpotByScreen(position() + facing() * config().playerSlideDistance);
}

// `startIndex` counts steps, not degrees: with 1 and 45 the first of eight points lies at 45
// degrees. Points off the plain pitch are dropped, so the list may be short or empty, and a step
// of 0 gives none. Two close points may yield the same spot twice.
Spots Player::getSpotsAround(int spotCount, int startIndex, int stepDegrees) const {
    Spots around;
    for (int step = 0; stepDegrees != 0 && step < 360 / stepDegrees; ++step) {
        const Vec2 offset = Vec2::fromAngle((startIndex + step) * stepDegrees) * (spotCount * Config::spotSize);
        PitchSpot& spot = match().pitch->getPitchSpotByScreen(currSpot->localPosition + offset);
        if (spot.spotType == PitchSpotType::Pitch)
            around.push_back(&spot);
    }
    return around;
}

void Player::update(float dt) {
    const Vec2 prevPos = position();
    // Taken before the move, so `currSpot` is where this frame began.
    currSpot = &match().pitch->getPitchSpotByScreen(prevPos);
    if (!disableMoving && match().isPlaying())
        move(dt);
    currMovingAmount = distance(prevPos, position());
    if (body)
        PitchWalls::moveTo(*body, position());
}

void Player::fixedUpdate() {
    defenceState.fixedUpdate();
}

void Player::move(float dt) {
    // The speed-up fades as it is used: a delay of 0.5 with a frame of 0.1 s runs at 1.5 times the
    // speed now and leaves 0.45 for the next frame.
    const float haste = 1 + std::exchange(_moveDelay, std::max(0.0f, _moveDelay * (1 - dt)));
    if (distance(position(), targetPos) > kArrivalDistance) {
        headingVec = (targetPos - position()).normalized();
        // Speed serves as degrees per second here, so a faster player also turns faster.
        turnTowards(node(), headingVec, speed() * dt);
    }
    node().setPosition(withinBounds(moveTowards(position(), targetPos, haste * speed() * dt)));
}

void Player::addTargetSpotFromRival(Vec2 target) {
    if (isFastMoving)
        return;
    // The other device sees the pitch turned by half a circle: on one of 1000 by 600, its (100,
    // 200) is (900, 400) here. If the run takes 0.8 s and `_moveTimeToTarget` is 0.5, the delay
    // becomes 0.3.
    targetPos = Config::gameSize - target;
    _moveDelay = std::max(0.0f, distance(position(), targetPos) / speed() - _moveTimeToTarget);
}

void Player::shoot(Spots spots, int shootPower, RivalIntersect intersect) {
    if (disableShooting || _isInvulnerable || !hasBall())
        return;
    // A fire shot has full power and skips the search for a rival in its way.
    const bool onFire = team->isUsing(model::PowerupType::FireShoot);
    if (onFire)
        shootPower = config().playerMaxShootPower;
    setPassive(true, kPassiveAfterShot);
    kick(std::move(spots), shootPower);

    Ball& ball = *match().ball;
    if (intersect == RivalIntersect::Check && !onFire)
        if (const auto found = match().pitch->getIntersectPlayer(*team, 0))
            ball.updateBallTargetSpot(*found->intersectedSpot, found->player->id, *found->player->currSpot);

    // `kick` has moved `spots` away and an interception may have changed the path, so the command
    // reads both path and receiver back from the ball.
    if (team->isUserTeam) {
        std::vector<int> indices;
        for (const PitchSpot* spot : ball.targetSpots())
            indices.push_back(spot->index);
        NetworkCMDManager::CmdShoot(indices, shootPower, ball.nextOwner() ? ball.nextOwner()->id : kNobody);
    }
}

void Player::shootFromRival(Spots spots, int shootPower, int nextOwnerId) {
    if (!hasBall())
        return;
    kick(std::move(spots), shootPower);
    match().ball->setNextOwner(match().getPlayerById(nextOwnerId));
}

// Leaves the ball without an owner, so callers must test `hasBall` first.
void Player::kick(Spots spots, int shootPower) {
    Ball& ball = *match().ball;
    ball.speed = shootPower;
    ball.changeOwner(nullptr);
    ball.setTargetSpots(Ball::PathChange::New, std::move(spots));
    effects->showShot();
    ball.effects->showShootEffect(*this);
}

// While one shot is pending, further requests are dropped. `shoot` tests its conditions when the
// time is up, so a ball lost meanwhile is not kicked.
void Player::shootInSeconds(Spots spots, int shootPower, float seconds, RivalIntersect intersect) {
    if (!delayedShot.active())
        delayedShot = after(seconds, [=, this] { shoot(spots, shootPower, intersect); });
}

bool Player::shootFromCloseRange() {
    if (!hasBall() || disableShooting || rivalGoalPostDist() >= kCloseRange)
        return false;
    shoot({rivalGoalSpot}, config().playerMinShootPower, RivalIntersect::Ignore);
    return true;
}

void Player::setPassive(bool passiveVal, float waitSeconds) {
    // Only the change to passive starts the timer; a repeated call does not prolong it.
    if (std::exchange(_isPassive, passiveVal) != passiveVal && passiveVal)
        after(waitSeconds, [this] { _isPassive = false; });
}

void Player::setInvulnerable(bool val) {
    if (std::exchange(_isInvulnerable, val) == val)
        return;
    match().ball->effects->showProtected(val);
    // The setting is in hundredths of a second: 150 protects for 1.5 s. The timer comes back
    // through this method so that the effect is hidden too.
    if (val)
        after(percent(config().ballTackleInvulnerableTime), [this] { setInvulnerable(false); });
}

void Player::activateBoost(bool activate) {
    boostStateTime = 0;
    boostSpeedFactor = 1 + (activate ? percent(config().boostSpeedRatio) : 0);
    boostShootFactor = 1 + (activate ? percent(config().boostShootRatio) : 0);
    effects->showBoost(activate);
    if (team->isUserTeam)
        NetworkCMDManager::CmdActivateBoost(activate);
}

void Player::transportToSpot(PitchSpot& spot, float animTime, float startDelay) {
    // The ball is on its way to this player, so he stays where it will arrive.
    if (match().ball->nextOwner() == this)
        return;
    transport.kill();
    currSpot = &spot;
    // Without this, `move` would pull him back towards his old target.
    targetPos = spot.localPosition;
    isTransporting = animTime > 0;
    if (isTransporting)
        transport = tween::move(node(), withinBounds(targetPos), animTime).delay(startDelay).onComplete([this] {
            isTransporting = false;
        });
    else
        node().setPosition(targetPos);
    lookAt(targetPos);
}

void Player::lookAt(Vec2 point) {
    // A point at the player's own position gives no direction, so heading and rotation stay.
    if (const Vec2 direction = (point - position()).normalized(); direction != Vec2{}) {
        headingVec = direction;
        node().setRotation(direction.angle());
    }
}

void Player::fastMove(PitchSpot& spot) {
    if (std::exchange(isFastMoving, true))
        return;
    transportToSpot(spot, kSlideSeconds);
    effects->showSlide(kSlideSeconds);
    after(kSlideSeconds, [this] { isFastMoving = false; });
}

void Player::tackle() {
    // Fixed before the slide begins, as sliding changes position and rotation.
    PitchSpot& spot = slideSpot();
    if (!match().isOnline())
        return team->rival().onBallCaptureRequest(spot);
    NetworkCMDManager::CmdBallCaptureRequest(spot.index);
    fastMove(spot);
}

void Player::chooseBotState() {
    attackState.stop();
    defenceState.stop();
    if (team->isAITeam)
        hasBall() ? attackState.start() : defenceState.start();
}

void Player::onBallOwnerChanged(const Player* newOwner, const Player* oldOwner) {
    chooseBotState();
    effects->placeShootArrow();
    // A kick passes through no owner at all, so only a ball taken straight from this player makes
    // him dizzy.
    if (newOwner && oldOwner == this) {
        effects->showDizzy();
        match().onBallCapture.emit(position());
    }
}

void Player::onMatchStateChanged(MatchStateEnum newState) {
    switch (newState) {
    case MatchStateEnum::STARTING: return transportToSpot(*readySpot);
    case MatchStateEnum::READY_TO_PLAY:
        isFastMoving = false;
        transportToSpot(*readySpot, kReturnSeconds);
        if (team->isAITeam)
            defenceState.tryToTalk();
        // The transport has turned him towards his spot; this must come after it.
        return lookAt(rivalGoalSpot->localPosition);
    case MatchStateEnum::PLAYING:
        // Drops any older target, so that he does not set off by himself.
        targetPos = position();
        chooseBotState();
        if (team->isAITeam)
            defenceState.kickOff();
        return;
    case MatchStateEnum::GOAL:
        if (isBoosting())
            activateBoost(false);
        return;
    case MatchStateEnum::OVER: activateBoost(false); return transportToSpot(*readySpot, kFinalReturnSeconds);
    default: return;
    }
}

} // namespace spotkick::game
