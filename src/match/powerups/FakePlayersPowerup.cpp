/*
 * Loads the decoys into the match's player container, has each imitate the team's player, and
 * dissolves them at the end.
 */
#include "match/powerups/FakePlayersPowerup.h"

#include "engine/layout/Layout.h"
#include "match/rules/Match.h"

namespace spotkick::game {

bool FakePlayersPowerup::activate() {
    for (FakePlayer*& decoy : fakePlayers) {
        decoy = &loadLayout<FakePlayer>("view/match/FakePlayer", *match().playersContainer);
        decoy->imitate(team->player());
    }
    return true;
}

void FakePlayersPowerup::deactivate() {
    // Each decoy destroys its own node when its dissolve completes.
    for (FakePlayer* decoy : fakePlayers)
        decoy->showDestroyEffect();
}

} // namespace spotkick::game
