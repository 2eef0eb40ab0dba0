/*
 * Drives the ball's picture, particles and sounds in answer to match events. A shot that is
 * boosted or taken under the fire power-up lights the shoot particle, and that particle's active
 * flag later decides whether an explosion may show. A kick-off switches both off, which rules out
 * an explosion until the next such shot.
 */
#include "match/view/BallEffects.h"

#include "foundation/audio/AudioEffects.h"
#include "match/rules/Team.h"
#include "match/view/Flash.h"

namespace spotkick::view {
namespace {

/// Widths of the ball's picture a second.
constexpr float ballRotateSpeed = 2.4f;
constexpr Color kProtected = Color::rgb(0xFF0000);
constexpr Color kBoostFlame = Color::rgb(0xFFE514);
constexpr Color kFireFlame = Color::rgb(0xFF4F14);

// The delay holds the effect oversized for 1 second, then it shrinks over 1.2, so it is switched
// off about 2.2 seconds after it starts.
void blaze(Node& effect) {
    constexpr float kFullBlazeSeconds = 1;
    constexpr float kDyingSeconds = 1.2f;
    flash(effect, kDyingSeconds).delay(kFullBlazeSeconds);
}

} // namespace

SPOTKICK_COMPONENT(BallEffects);

void BallEffects::roll(Vec2 direction, float dt) {
    ballImage->rotateVec -= direction * (ballRotateSpeed * dt);
}

void BallEffects::showProtected(bool isProtected) {
    ballImage->changeColor(isProtected ? kProtected : Color{});
}

void BallEffects::showKickOff() {
    showTrail(false);
    shootParticle->setActive(false);
    explosionEffect->setActive(false);
    showPassEffect();
}

void BallEffects::showShootEffect(const game::Player& shooter) {
    showPassEffect();
    const bool boosted = shooter.boostShootFactor > 1;
    if (!boosted && !shooter.team->isUsing(model::PowerupType::FireShoot))
        return;
    // When a boost and the fire power-up both apply, the boost's colour wins.
    shootParticle->colors = {boosted ? kBoostFlame : kFireFlame};
    blaze(shootParticle->node());
    audio::effects().ShootFire.play();
}

void BallEffects::showExplosionEffect() {
    if (shootParticle->node().activeSelf())
        blaze(*explosionEffect);
}

void BallEffects::showCaptureEffect() {
    captureEffect->play();
    audio::effects().BallLost.play();
}

} // namespace spotkick::view
