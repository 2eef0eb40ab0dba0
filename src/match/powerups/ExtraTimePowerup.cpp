/*
 * Stops the match clock while the power-up runs, with an effect on the HUD.
 */
#include "match/powerups/ExtraTimePowerup.h"

#include "match/view/MatchScreen.h"

namespace spotkick::game {

bool ExtraTimePowerup::activate() {
    match().timeStopped = true;
    matchScreen().hud->showExtraTimeEffect();
    return true;
}

void ExtraTimePowerup::deactivate() {
    // Both teams share this one flag, so it stays set while the rival's own ExtraTime is running.
    match().timeStopped = team->rival().isUsing(model::PowerupType::ExtraTime);
}

} // namespace spotkick::game
