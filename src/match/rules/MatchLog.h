#pragma once

#include "core/OrderedMap.h"
#include "foundation/model/MatchState.h"
#include "foundation/model/PowerupData.h"

#include <map>

namespace spotkick::game {

/// What happened to the user in a match, in the form in which the back end reads it from the relay's room.
class MatchLog {
public:
    MatchLog();

    const std::map<std::string, std::string>& entries() const { return table; }
    void set(const std::string& key, std::string value) { table[key] = std::move(value); }
    void addMissionStep(int missionId, int eventIndex);
    void addPowerup(model::PowerupType type);
    void addEvent(model::MatchStateEnum state);

private:
    std::map<std::string, std::string> table;
    /// Steps by mission and event.
    OrderedMap<int, OrderedMap<int, int>> missions;
    OrderedMap<int, int> powerups;
    OrderedMap<int, model::MatchStateEnum> events;
};

} // namespace spotkick::game
