#pragma once

#include "match/powerups/BasePowerup.h"

namespace spotkick::game {

/// The team's shots fly at full power, and nobody intercepts them.
class FireShootPowerup : public BasePowerup {
    bool activate() override;
    void deactivate() override;
};

} // namespace spotkick::game
