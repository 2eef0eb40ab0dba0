#pragma once

#include "match/powerups/BasePowerup.h"

namespace spotkick::game {

/// Hides the team's player from the other side.
class InvisiblePowerup : public BasePowerup {
    bool activate() override;
    void deactivate() override;
};

} // namespace spotkick::game
