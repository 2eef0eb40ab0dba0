#pragma once

#include "match/powerups/BasePowerup.h"

namespace spotkick::game {

/// Stops the match clock.
class ExtraTimePowerup : public BasePowerup {
    bool activate() override;
    void deactivate() override;
};

} // namespace spotkick::game
