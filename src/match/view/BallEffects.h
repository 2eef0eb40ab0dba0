#pragma once

#include "engine/effects/ParticleSystem.h"
#include "foundation/widgets/BallImage.h"
#include "match/view/Vanishing.h"

namespace spotkick::game {
class Player;
}

namespace spotkick::view {

/// How the ball looks and sounds.
class BallEffects : public Component {
public:
    Child<Vanishing> vanishing{this, "vanishing"};

    void roll(Vec2 direction, float dt);
    void showTrail(bool show) { trail->setActive(show); }
    /// Red while its carrier cannot be tackled.
    void showProtected(bool isProtected);
    void showKickOff();
    void showPassEffect() { dustParticle->play(); }
    /// Sets the ball alight after a boosted or a fire shot.
    void showShootEffect(const game::Player& shooter);
    /// Only a burning ball explodes.
    void showExplosionEffect();
    void showCaptureEffect();

private:
    Child<BallImage> ballImage{this, "ballImage"};
    Child<> trail{this, "trail"};
    Child<ParticleSystem> dustParticle{this, "dustParticle"};
    Child<ParticleSystem> shootParticle{this, "shootParticle"};
    Child<ParticleSystem> captureEffect{this, "captureEffect"};
    Child<> explosionEffect{this, "explosionEffect"};
};

} // namespace spotkick::view
