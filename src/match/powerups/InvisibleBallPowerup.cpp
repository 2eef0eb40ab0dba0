/*
 * Has the ball vanish for the team at the start and reappear at the end.
 */
#include "match/powerups/InvisibleBallPowerup.h"

#include "match/rules/Match.h"

namespace spotkick::game {

bool InvisibleBallPowerup::activate() {
    match().ball->effects->vanishing->vanish(*team);
    return true;
}

void InvisibleBallPowerup::deactivate() {
    match().ball->effects->vanishing->reappear(*team);
}

} // namespace spotkick::game
