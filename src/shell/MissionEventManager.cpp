/*
 * Matches what happens in the game against the conditions of the player's missions, counts it, and
 * passes the steps on to banners, analytics and the back end. checkEvent is the way in: it wraps
 * the event in an Occurrence, counts it into either the open match's own missions or a throwaway
 * copy of the player's, and posts one callback that emits both signals. The listeners that init
 * connected then announce and report. Outside a match the raised counts live only in that copy and
 * in the steps made from it.
 */
#include "shell/MissionEventManager.h"

#include "core/Log.h"
#include "engine/scene/Stage.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/model/DataProxy.h"
#include "foundation/model/MissionStepToken.h"
#include "foundation/ui/BaseScreen.h"
#include "foundation/ui/NotifBar.h"
#include "online/ServerConnector.h"

#include <charconv>

namespace spotkick::shell {
namespace {

using namespace model;

// Null when the current screen does not implement MissionMatch, which the callers take to mean
// that no match is open.
MissionMatch* openMatch() {
    return dynamic_cast<MissionMatch*>(view::BaseScreen::currentScreen());
}

/// One thing that happened, with all that conditions may ask about it.
struct Occurrence {
    MissionEventType type;
    // Held by reference, so an Occurrence must not outlive the call that made it.
    const MissionEventParams& params;
    std::optional<MissionMatch::Facts> match;

    bool meets(const MissionCondition& condition) const {
        using Kind = MissionConditionType;
        // The two kinds that take no number are settled first, because the parse below fails a
        // condition whose parameter is missing.
        if (condition.type == Kind::NoRivalGoal)
            return match && match->rivalGoals == 0;
        if (condition.type == Kind::Duel)
            return match && match->isFriendly;

        int n = 0;
        const std::string first = condition.param.empty() ? "" : condition.param.front();
        // Only the leading digits are read, so "3" and "3.5" both give 3. An empty text, a word or
        // a number too large for an int fails the condition.
        if (std::from_chars(first.data(), first.data() + first.size(), n).ec != std::errc{})
            return false;
        switch (condition.type) {
        case Kind::ScoreDiff: return match && match->ownGoals - match->rivalGoals >= n;
        case Kind::CurrentAvatar: return ownTeam().avatarId == n;
        case Kind::CurrentStad: return match && match->stadId == n;
        // The test for 0 or more keeps the -1 of "no power-up" from matching a parameter of -1.
        case Kind::PowerupType: return match && match->currentPowerup >= 0 && match->currentPowerup == n;
        case Kind::TotalFanCount: return ownTeam().fans >= n;
        // One less than the spots: a path of 3 spots meets a parameter of 2, and the match must be
        // exact.
        case Kind::BallBounce: return match && match->ballTargetSpots - 1 == n;
        case Kind::Smiley: return match && match->lastSmiley == n;
        case Kind::GameItemType: return params.itemType && static_cast<int>(*params.itemType) == n;
        case Kind::GoalDistance:
            return match && params.goalPostX && params.playerPosX && *params.goalPostX - *params.playerPosX >= n;
        default: log::error("MissionCondition no type: {}", static_cast<int>(condition.type)); return false;
        }
    }

    /// Raises the counts that this advances, and gives the indices of their steps.
    std::vector<int> countIn(Mission& mission) const {
        std::vector<int> counted;
        // The first index without an event ends the loop, so a mission's events must be numbered
        // from 0 without gaps.
        for (int index = 0; MissionEvent* event = mission.events.find(index); ++index) {
            if (event->isCompleted() || (match && match->isFriendly && !event->friendlyAvailable))
                continue;
            // An event without conditions counts on its type alone, as all_of holds for an empty
            // list.
            if (event->type == type && std::ranges::all_of(event->conditions, [this](auto& c) { return meets(c); })) {
                ++event->count;
                counted.push_back(index);
            }
            // A trophy's events are taken in order: the first that is not skipped above ends the
            // search, whether it was counted or not. With event 0 completed and 1 and 2 open, only
            // 1 can advance.
            if (mission.type == MissionType::Trophy)
                break;
        }
        return counted;
    }
};

// An end time of 0 or less means no end. At the very second of endTime the mission is already
// closed.
bool isOpen(const Mission& mission) {
    return !mission.isCompleted() && (mission.endTime <= 0 || DataProxy::timeInSeconds() < mission.endTime);
}

} // namespace

void MissionEventManager::init() {
    onMissionEventStep.connect([](const std::vector<MissionStep>& steps) {
        for (const MissionStep& step : steps)
            view::NotifBar::instance().announceStep(step.mission, step.event);
    });
    onMissionComplete.connect([](const std::vector<Mission>& missions) {
        for (const Mission& mission : missions)
            view::NotifBar::instance().announceMission(mission);
    });
    onMissionEventStep.connect(reportSteps);
    onMissionComplete.connect(reportCompletions);
}

void MissionEventManager::checkEvent(MissionEventType type, const MissionEventParams& params) {
    MissionMatch* match = openMatch();
    const Occurrence occurrence{type, params, match ? std::optional(match->missionFacts()) : std::nullopt};
    if (match && occurrence.match->isTutorial)
        return;

    // In a match the counts are raised in the match's own list and add up from event to event.
    // Elsewhere each call starts from a fresh copy.
    std::vector<Mission> copy = match ? std::vector<Mission>{} : getMissions();
    std::vector<MissionStep> steps;
    std::vector<Mission> completed;
    for (Mission& mission : match ? match->matchMissions() : copy) {
        if (!isOpen(mission))
            continue;
        // countIn has finished before the first step is made, so when two events of one mission
        // count, both steps carry the mission with both counts raised.
        for (const int index : occurrence.countIn(mission))
            steps.push_back({mission, *mission.events.find(index)});
        // isOpen let only uncompleted missions through, so a mission found completed here was
        // completed by this very event and is listed once.
        if (mission.isCompleted())
            completed.push_back(mission);
    }
    if (steps.empty())
        return;
    // The lists are captured by value, since the locals are gone by the time the callback runs.
    stage().post(instance().guard([steps, completed] {
        instance().onMissionEventStep.emit(steps);
        if (!completed.empty())
            instance().onMissionComplete.emit(completed);
    }));
}

// The match is looked up again here, a frame after the event. While it is still being played, its
// steps go into its log; once it is over, or with no match open, they go to the back end.
void MissionEventManager::reportSteps(const std::vector<MissionStep>& steps) {
    MissionMatch* match = openMatch();
    std::string tokens;
    for (const auto& [mission, event] : steps) {
        if (match && !match->missionFacts().isOver) {
            match->addMissionMatchLog(mission.id, event.index);
            continue;
        }
        const int nonce = stage().effectsRandom.range(0, MissionStepToken::kModulus);
        // Joins the tokens of several steps as "a|b", so that a single call carries them all.
        tokens += tokens.empty() ? "" : "|";
        tokens += MissionStepToken{mission.id, event.index, DataProxy::timeInSeconds(), nonce}.encode();
    }
    if (!tokens.empty())
        net::backEnd().callCheckMissionEvent(tokens);
}

void MissionEventManager::reportCompletions(const std::vector<Mission>& missions) {
    for (const Mission& mission : missions) {
        log::info("mission completed id: {0}", mission.id);
        AnalyticsManager::MissionComplete(mission.id);
    }
}

std::vector<const Mission*> MissionEventManager::getMissionsByType(MissionType type) {
    const std::vector<Mission*> missions = UserGameState::getMissionStatesByType(type);
    // The vector is rebuilt because one of plain pointers does not convert to one of const
    // pointers. The pointers themselves are unchanged.
    return {missions.begin(), missions.end()};
}

const Mission* MissionEventManager::getMissionById(int id) {
    return UserGameState::getMissionStateById(id);
}

std::vector<Mission> MissionEventManager::getMissions() {
    std::vector<Mission> missions;
    for (const auto& [id, mission] : DataProxy::userState().missionState.missions)
        missions.push_back(mission);
    return missions;
}

} // namespace spotkick::shell
