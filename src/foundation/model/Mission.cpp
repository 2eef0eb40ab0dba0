/*
 * Builds translation keys for a mission and derives its progress from its steps. Nothing is
 * cached: each question counts the events again, so the answers follow any change to `count` or
 * `isFinished`.
 */
#include "foundation/model/Mission.h"

#include <fmt/core.h>

namespace spotkick::model {

namespace {

int countEvents(const Mission& mission, const auto& condition) {
    return static_cast<int>(
        std::ranges::count_if(mission.events, [&](const auto& entry) { return condition(entry.second); }));
}

} // namespace

std::string Mission::titleTranslateKey() const {
    return fmt::format("MISSION_{}_TITLE", id);
}

std::string Mission::descTranslateKey() const {
    return fmt::format("MISSION_{}_DESC", id);
}

// A trophy's key comes from the mission id and the index alone, without checking that the step
// exists. Other missions use the id of the step itself, and an unknown index gives an empty text.
std::string Mission::getEventTitle(int index) const {
    if (type == MissionType::Trophy)
        return fmt::format("MISSION_{}_{}_TITLE", id, index);
    const MissionEvent* event = events.find(index);
    return event ? fmt::format("DAILY_EVENT_{}_TITLE", event->id) : "";
}

// Looks at counters, not at prizes given; a mission without events counts as completed.
bool Mission::isCompleted() const {
    return completedEventCount() == std::ssize(events);
}

bool Mission::isAllEventsFinished() const {
    return countEvents(*this, [](const MissionEvent& event) { return !event.isFinished; }) == 0;
}

int Mission::completedEventCount() const {
    return countEvents(*this, [](const MissionEvent& event) { return event.isCompleted(); });
}

// A step at 3 of 3 is claimable until `isFinished` is set, yet stays in completedEventCount
// afterwards.
int Mission::claimableEventCount() const {
    return countEvents(*this, [](const MissionEvent& event) { return event.isCompleted() && !event.isFinished; });
}

} // namespace spotkick::model
