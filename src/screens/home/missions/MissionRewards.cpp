/*
 * Finds the daily mission, counts the prizes waiting to be claimed, and claims the prize of a
 * single step. The counts come from the missions that MissionEventManager lists, while a claim
 * finds its step by id in UserGameState, once before the request and again when the reply arrives.
 */
#include "screens/home/missions/MissionRewards.h"

#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/model/DataProxy.h"
#include "online/ServerConnector.h"
#include "screens/collection/rewards/ShowReward.h"
#include "shell/MissionEventManager.h"

namespace spotkick::view {

using namespace model;
using shell::MissionEventManager;

static MissionEvent* findStep(int missionId, int stepIndex) {
    Mission* mission = UserGameState::getMissionStateById(missionId);
    return mission ? mission->events.find(stepIndex) : nullptr;
}

// If several daily missions are listed, the first one counts and the others are ignored.
const Mission* dailyMission() {
    const auto missions = MissionEventManager::getMissionsByType(MissionType::DailyMission);
    return missions.empty() ? nullptr : missions.front();
}

int claimableDailySteps() {
    const Mission* mission = dailyMission();
    return mission ? mission->claimableEventCount() : 0;
}

int claimableTrophySteps() {
    int steps = 0;
    for (const Mission* trophy : MissionEventManager::getMissionsByType(MissionType::Trophy))
        steps += trophy->claimableEventCount();
    return steps;
}

void claimMissionStep(int missionId, int stepIndex, const Owner& view, std::function<void()> onClaimed) {
    const MissionEvent* step = findStep(missionId, stepIndex);
    // A daily mission may have been replaced since it was drawn, which a redraw shows.
    if (!step)
        return onClaimed();
    // The mission can be dereferenced unchecked, because findStep has just found a step in it.
    const Mission& mission = *UserGameState::getMissionStateById(missionId);
    AnalyticsManager::MissionReward(missionId, mission.type, stepIndex,
                                    mission.type == MissionType::Trophy ? mission.title : step->title);
    // The callback takes a copy of the prize, as the step may be gone by the time of the reply.
    net::backEnd().callClaimMissionEventComplete(
        missionId, stepIndex, view.guard([=, prize = step->prize](bool success, const net::Reply& reply) {
            if (!success)
                return;
            if (MissionEvent* claimed = findStep(missionId, stepIndex))
                claimed->isFinished = true;
            // Runs after the step is marked, so that a redraw here already sees it as claimed, and
            // before the reward is shown.
            onClaimed();
            showClaimedReward(reply, prize);
        }));
}

} // namespace spotkick::view
