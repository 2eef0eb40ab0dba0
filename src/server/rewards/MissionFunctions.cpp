/*
 * Counts progress on missions and pays out their rewards. Progress arrives as step tokens through
 * checkMissionEvent, which drops stale and used ones, and countMissionSteps then applies each step
 * under the mission's own limits. Steps that happen in a match also need a settled match from
 * allowMatchStepTokens, so that call has to come before the tokens are reported. Claims are
 * separate calls that read the completed state and set a finished mark.
 */
#include "server/rewards/MissionFunctions.h"

#include "core/Split.h"
#include "foundation/model/MissionStepToken.h"
#include "foundation/text/TimeFormat.h"
#include "server/accounts/ChestReply.h"
#include "server/functions/Call.h"

#include <climits>

namespace spotkick::server {

using namespace model;

namespace {

/// How far a token's time may lie from ours. A used token is remembered for as long as it could pass for fresh.
constexpr int kTokenLife = 10 * kSecondsPerMinute;
constexpr std::size_t kLongestReport = 1024;
constexpr std::size_t kMostRememberedTokens = 256;
constexpr std::size_t kMostRememberedMatches = 16;

/// Steps of these kinds happen in a match. The game sends those at its end as tokens; the others come in its log.
bool isMatchStep(MissionEventType type) {
    using enum MissionEventType;
    return type == Goal || type == MatchEnd || type == PowerupUse || type == SmileyUsed || type == Boost;
}

bool isFresh(const MissionStepToken& token, int now) {
    // Token times wrap at kModulus, so the distance is taken the shorter way round. A token
    // stamped 5 before the wrap and checked 5 after it is kModulus - 10 apart by plain
    // subtraction, but really only 10.
    const int apart = std::abs(now % MissionStepToken::kModulus - token.time);
    return std::min(apart, MissionStepToken::kModulus - apart) <= kTokenLife;
}

/// A trophy's step waits for those before it.
bool isOpen(const Mission& mission, int eventIndex) {
    return mission.type != MissionType::Trophy || std::ranges::all_of(mission.events, [&](const auto& entry) {
               return entry.first >= eventIndex || entry.second.isCompleted();
           });
}

Mission& requestedMission(Account& account, std::string_view field) {
    Mission* mission = account.missions().missions.find(account.call().integer(field, 0, INT_MAX));
    require(mission != nullptr, "no such mission");
    return *mission;
}

/// A token of a match's step counts once for a fresh match that the server settled, and not at all without one.
void countTokenStep(Account& account, const MissionStepToken& token) {
    const Mission* mission = account.missions().missions.find(token.missionId);
    const MissionEvent* event = mission ? mission->events.find(token.eventIndex) : nullptr;
    if (!event)
        return;
    if (!isMatchStep(event->type))
        return countMissionSteps(account, {token.missionId, token.eventIndex, 1});

    const std::string step = fmt::format("{}.{}", token.missionId, token.eventIndex);
    auto& matches = account.ledger().settledMatches;
    // Finds the oldest match that has not yet counted this step. With two settled matches, the
    // first token for step 3.1 goes to the older, a second token to the newer, and a third counts
    // nothing.
    const auto match = std::ranges::find_if(matches, [&](const SettledMatch& settled) {
        return std::ranges::find(settled.countedSteps, step) == settled.countedSteps.end();
    });
    if (match == matches.end())
        return;
    match->countedSteps.push_back(step);
    countMissionSteps(account, {token.missionId, token.eventIndex, 1, match->isFriendly});
}

} // namespace

void allowMatchStepTokens(Account& account, bool isFriendly) {
    auto& matches = account.ledger().settledMatches;
    matches.push_back({.time = account.call().now(), .isFriendly = isFriendly});
    // Matches are appended in order, so the front is the oldest; a seventeenth pushes it out along
    // with the steps it could still have counted.
    if (matches.size() > kMostRememberedMatches)
        matches.erase(matches.begin());
}

void countMissionSteps(Account& account, const MissionSteps& steps) {
    Mission* mission = account.missions().missions.find(steps.missionId);
    MissionEvent* event = mission ? mission->events.find(steps.eventIndex) : nullptr;
    // The count stops at the total: with 4 of 5 done, 3 more steps add only 1. An unknown mission
    // or step, or one not yet open, is ignored without an error.
    if (event && steps.count > 0 && isOpen(*mission, steps.eventIndex) &&
        (event->friendlyAvailable || !steps.inFriendlyMatch))
        event->count += std::min(steps.count, event->totalCount - event->count);
}

Reply checkMissionEvent(Call& call) {
    Account account = call.account();
    auto& used = account.ledger().usedStepTokens;
    // A token may be stamped up to kTokenLife ahead of now, so it can stay fresh for twice that
    // after its use. One used at 12:00 and stamped 12:10 passes isFresh until 12:20, and
    // forgetting it sooner would let it count again.
    used.eraseIf([&](const auto& entry) { return entry.second + 2 * kTokenLife < call.now(); });
    std::erase_if(account.ledger().settledMatches,
                  [&](const SettledMatch& match) { return match.time + kTokenLife < call.now(); });

    for (const std::string_view piece : splitAt(call.text("content", 1, kLongestReport), '|')) {
        const std::string text(piece);
        const auto token = MissionStepToken::decode(text);
        require(token.has_value(), "bad step token");
        // Stale and repeated tokens are skipped, not refused, so sending the same report twice
        // still succeeds. Once the memory is full, no new token counts until older entries expire.
        if (!isFresh(*token, call.now()) || used.contains(text) || used.size() >= kMostRememberedTokens)
            continue;
        used[text] = call.now();
        countTokenStep(account, *token);
    }
    return succeed();
}

Reply claimMissionStep(Call& call) {
    Account account = call.account();
    MissionEvent* event = requestedMission(account, "mission").events.find(call.integer("event", 0, INT_MAX));
    // Completed means the steps are done, finished means the reward was claimed; needing one
    // without the other makes each step pay once.
    require(event && event->isCompleted() && !event->isFinished, "reward not available");

    event->isFinished = true;
    return replyWith(account.grant(event->prize));
}

Reply claimMission(Call& call) {
    Account account = call.account();
    Mission& mission = requestedMission(account, "content");
    require(mission.isAllEventsFinished() && !mission.isFinished, "reward not available");

    mission.isFinished = true;
    return replyWith(account.openChest(mission.grandChestId));
}

} // namespace spotkick::server
