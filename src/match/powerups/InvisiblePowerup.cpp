/*
 * Has each player in the team's list vanish at the start and reappear at the end.
 */
#include "match/powerups/InvisiblePowerup.h"

#include "match/rules/Match.h"

namespace spotkick::game {

bool InvisiblePowerup::activate() {
    for (Player* player : team->players)
        player->effects->vanishing->vanish(*team);
    return true;
}

void InvisiblePowerup::deactivate() {
    for (Player* player : team->players)
        player->effects->vanishing->reappear(*team);
}

} // namespace spotkick::game
