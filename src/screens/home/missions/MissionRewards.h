#pragma once

#include "core/Owner.h"
#include "foundation/model/Mission.h"

#include <functional>

namespace spotkick::view {

/// Null for a player who has none.
const model::Mission* dailyMission();

/// The steps that are complete and whose prizes wait.
int claimableDailySteps();
int claimableTrophySteps();

/// Claims the prize of a step and shows it. By `onClaimed` the step is marked in the player's state, ahead of the save.
void claimMissionStep(int missionId, int stepIndex, const Owner& view, std::function<void()> onClaimed);

} // namespace spotkick::view
