/*
 * Blocks the rival player's moving and shooting, shows the freeze effect, and lifts all of it at
 * the end.
 */
#include "match/powerups/FreezePlayerPowerup.h"

#include "match/rules/Match.h"

namespace spotkick::game {

namespace {

void setFrozen(Player& player, bool frozen) {
    player.disableMoving = player.disableShooting = frozen;
    player.effects->freezeEffect->setActive(frozen);
}

} // namespace

bool FreezePlayerPowerup::activate() {
    Player& freezedPlayer = team->rival().player();
    setFrozen(freezedPlayer, true);
    // A frozen player can't go to meet the ball, so he must not remain its next owner.
    if (match().ball->nextOwner() == &freezedPlayer)
        match().ball->setNextOwner(nullptr);
    return true;
}

void FreezePlayerPowerup::deactivate() {
    setFrozen(team->rival().player(), false);
}

} // namespace spotkick::game
