/*
 * Lets a decoy run about the pitch by itself. imitate copies a player's place, heading, speed and
 * skin; from then on steer picks a fresh target at intervals, and update moves and turns the decoy
 * towards it.
 */
#include "match/powerups/FakePlayer.h"

#include "engine/scene/Stage.h"
#include "foundation/config/Config.h"
#include "match/rules/Team.h"
#include "match/view/Flash.h"

namespace spotkick::game {
namespace {

constexpr Repeat kSteering{.first = 1, .interval = 0.4f};
constexpr float kStride = 8 * Config::spotSize;
constexpr Rect kRange{Vec2{4, 4} * Config::spotSize, Config::gameSize - Vec2{4, 2} * Config::spotSize};
constexpr float kArrivalDistance = 10;
constexpr float kTurnFactor = 1.2f;
constexpr float kCreationSeconds = 0.4f;
constexpr float kDissolveSeconds = 0.8f;

} // namespace

SPOTKICK_COMPONENT(FakePlayer);

void FakePlayer::imitate(const Player& player) {
    node().setPosition(player.position());
    node().setRotation(player.node().rotation());
    _speed = player.speed();
    avatar->clr = player.team->isUserTeam ? Color::rgb(0x000000) : player.clr;
    sideRing->setActive(!player.team->isUserTeam);
    avatar->loadSkin(player.avatarId);
    avatar->playAnim(view::MatchAvatar::Anim::run, Playback::Loop);
    view::showSettling(*creationEffect, kCreationSeconds);
    steer();
    // The timer first fires after 1 second, so the direct call above supplies the first target;
    // later ones follow every 0.4 seconds.
    spotkick::every(*this, kSteering, [this] { steer(); });
}

void FakePlayer::steer() {
    // The target lies 8 spots away in a random direction, then is pulled to the nearest point of
    // kRange, which keeps the decoy from running off.
    _targetPos = kRange.nearest(node().position() + Vec2::fromAngle(stage().random.range(-180, 180)) * kStride);
}

void FakePlayer::update(float dt) {
    const Vec2 position = node().position();
    // Close to the target the last heading is kept, because the remaining vector shrinks to zero
    // and no longer gives a direction.
    if (distance(position, _targetPos) > kArrivalDistance)
        turnVec = _targetPos - position;
    node().setPosition(moveTowards(position, _targetPos, _speed * dt));
    turnTowards(node(), turnVec, _speed * kTurnFactor * dt);
}

void FakePlayer::showDestroyEffect() {
    tween::fade(avatar->node(), 0, kDissolveSeconds);
    view::showSettling(*destroyingEffect, kDissolveSeconds).onComplete([this] { node().destroy(); });
}

} // namespace spotkick::game
