#pragma once

#include "match/powerups/BasePowerup.h"

namespace spotkick::game {

/// The other side's player can neither move nor shoot.
class FreezePlayerPowerup : public BasePowerup {
    bool activate() override;
    void deactivate() override;
};

} // namespace spotkick::game
