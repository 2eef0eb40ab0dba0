/*
 * Shows the fire effect on the team's player from activation until the power-up ends, and changes
 * nothing else.
 */
#include "match/powerups/FireShootPowerup.h"

#include "match/rules/Match.h"

namespace spotkick::game {

bool FireShootPowerup::activate() {
    team->player().effects->fireShootPowerupEffect->setActive(true);
    return true;
}

void FireShootPowerup::deactivate() {
    team->player().effects->fireShootPowerupEffect->setActive(false);
}

} // namespace spotkick::game
