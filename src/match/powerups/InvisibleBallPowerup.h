#pragma once

#include "match/powerups/BasePowerup.h"

namespace spotkick::game {

/// Hides the ball from the other side.
class InvisibleBallPowerup : public BasePowerup {
    bool activate() override;
    void deactivate() override;
};

} // namespace spotkick::game
