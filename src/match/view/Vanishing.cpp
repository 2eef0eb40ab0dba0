/*
 * Hides and shows a body according to who used the effect; reappear() needs the same team as
 * vanish(), or the body's opacity is not restored.
 */
#include "match/view/Vanishing.h"

#include "match/rules/Team.h"
#include "match/view/Flash.h"

namespace spotkick::view {
namespace {

constexpr float kVanishSeconds = 0.8f;
constexpr float kReappearSeconds = 1.2f;

} // namespace

SPOTKICK_COMPONENT(Vanishing);

void Vanishing::vanish(const game::Team& user) {
    if (user.isUserTeam) {
        // The user's own side keeps its body visible and gets only the ring.
        showSettling(*invisibleEffect, kVanishSeconds);
    } else {
        flash(*invisibleEffect, kVanishSeconds);
        body->opacity = 0;
    }
}

void Vanishing::reappear(const game::Team& user) {
    if (!user.isUserTeam)
        body->opacity = 1;
    // Ends the user's ring, which vanish() left on.
    invisibleEffect->setActive(false);
    flash(*visibleEffect, kReappearSeconds);
}

} // namespace spotkick::view
