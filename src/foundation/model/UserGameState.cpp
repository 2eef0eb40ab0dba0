/*
 * Answers questions about rewards, energy and missions. The static methods read the shared state
 * behind `DataProxy`, not a particular `UserGameState` object, and the mission pointers they hand
 * out lead into that state, so writing through them changes the player's record.
 */
#include "foundation/model/UserGameState.h"

#include "foundation/model/DataProxy.h"

namespace spotkick::model {

bool UserGameState::isLevelRewardAvailable(int level) const {
    return level <= teamInfo.level && !completedLevelIds.contains(levelKey(level));
}

int UserGameState::getEnergyAmount() {
    return DataProxy::config().energyAt(DataProxy::gameState().energyFillStartTime, DataProxy::timeInSeconds());
}

int UserGameState::getSecondsToNextEnergy() {
    // Energy number n is due n fill times after the start. With a start of 1000, a fill time of
    // 300 and 2 energy, the next is due at 1900, 200 seconds after 1700. `1LL` keeps the product
    // in 64 bits.
    const long long next =
        DataProxy::gameState().energyFillStartTime + DataProxy::config().energyRequireTime * (getEnergyAmount() + 1LL);
    return static_cast<int>(next - DataProxy::timeInSeconds());
}

Mission* UserGameState::getMissionStateById(int id) {
    return DataProxy::userState().missionState.missions.find(id);
}

std::vector<Mission*> UserGameState::getMissionStatesByType(MissionType missionType) {
    std::vector<Mission*> missions;
    for (auto& [id, mission] : DataProxy::userState().missionState.missions)
        if (mission.type == missionType)
            missions.push_back(&mission);
    return missions;
}

std::vector<Mission*> UserGameState::getAvailableMissionStatesByType(MissionType missionType) {
    std::vector<Mission*> missions = getMissionStatesByType(missionType);
    std::erase_if(missions, [](const Mission* mission) {
        // An end time of 0 or less never expires, and a mission is still available in the very
        // second it ends.
        return mission->isFinished || (mission->endTime > 0 && mission->endTime < DataProxy::timeInSeconds());
    });
    return missions;
}

} // namespace spotkick::model
