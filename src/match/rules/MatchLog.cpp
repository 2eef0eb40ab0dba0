/*
 * Counts mission steps, powerups and state changes in maps, and after each change writes the map
 * concerned into the string table as JSON.
 */
#include "match/rules/MatchLog.h"

#include "core/Log.h"

#include <fmt/format.h>

namespace spotkick::game {
namespace {

std::string json(int number) {
    return std::to_string(number);
}

std::string json(model::MatchStateEnum state) {
    return fmt::format("\"{}\"", enumName(state));
}

// Calls itself for a nested map: step 2 of mission 7, counted twice, gives {"7":{"2":2}}.
template <class Value>
std::string json(const OrderedMap<int, Value>& object) {
    std::vector<std::string> members;
    for (const auto& [key, value] : object)
        members.push_back(fmt::format("\"{}\":{}", key, json(value)));
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

} // namespace

MatchLog::MatchLog() : table{{"missions", "{}"}, {"powerups", "{}"}, {"events", "{}"}} {}

void MatchLog::addMissionStep(int missionId, int eventIndex) {
    ++missions[missionId][eventIndex];
    // The table is updated inside the argument of the log call, so that line cannot simply be
    // removed.
    log::info("addMissionMatchLog:: {}  {}", missionId, table["missions"] = json(missions));
}

void MatchLog::addPowerup(model::PowerupType type) {
    const int powerId = static_cast<int>(type);
    // Set, not counted: a second use leaves it at 1.
    powerups[powerId] = 1;
    log::info("addPowerMatchLog:: {}  {}", powerId, table["powerups"] = json(powerups));
}

void MatchLog::addEvent(model::MatchStateEnum state) {
    // Numbers run 0, 1, 2 in order of arrival.
    const int number = static_cast<int>(events.size());
    events[number] = state;
    table["events"] = json(events);
}

} // namespace spotkick::game
