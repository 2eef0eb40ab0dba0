#pragma once

#include "server/accounts/Account.h"

namespace spotkick::server {

struct Reply;

/// Counts the steps in a list of tokens. A stale or repeated token is passed over.
Reply checkMissionEvent(Call& call);
Reply claimMissionStep(Call& call);
Reply claimMission(Call& call);

/// Occurrences of one step of one mission, as a game reports them.
struct MissionSteps {
    int missionId = 0;
    int eventIndex = 0;
    int count = 0;
    bool inFriendlyMatch = false;
};

/// Advances the step as far as its target, if the mission's own rules let it advance now.
void countMissionSteps(Account& account, const MissionSteps& steps);

/// The match was settled for the player, so a token may bring each of its mission steps once, while it is fresh.
void allowMatchStepTokens(Account& account, bool isFriendly);

} // namespace spotkick::server
