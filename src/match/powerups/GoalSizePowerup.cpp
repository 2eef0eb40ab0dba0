/*
 * Resizes one goal in both the pitch's rows and the visible posts, and restores both at the end.
 */
#include "match/powerups/GoalSizePowerup.h"

#include "match/view/MatchScreen.h"

namespace spotkick::game {

Team& GoalSizePowerup::defender() const {
    return change.ofOwnGoal ? *team : team->rival();
}

bool GoalSizePowerup::activate() {
    // Checked before anything is changed, since a power-up that declines is never deactivated.
    if (match().ball->currSpot->isGoal())
        return false;
    match().pitch->setGoalRows(defender(), change.rows);
    matchScreen().goalPostOf(defender()).resize(change.postScale);
    return true;
}

void GoalSizePowerup::deactivate() {
    match().pitch->setGoalRows(defender(), Pitch::kGoalRows);
    matchScreen().goalPostOf(defender()).restoreSize();
}

} // namespace spotkick::game
