/*
 * Keeps a team's match totals and a short form line, which is stored as text and rebuilt through
 * `history` on each new match.
 */
#include "foundation/model/TeamInfoData.h"

#include "core/Split.h"

#include <algorithm>

namespace spotkick::model {

namespace {

constexpr std::size_t kHistoryLength = 5;

} // namespace

std::vector<MatchOutcome> TeamStats::history() const {
    std::vector<MatchOutcome> outcomes;
    // The length test keeps `front()` off an empty entry. Entries that are no outcome are dropped
    // here, and so vanish from the text at the next `addMatch`.
    for (const std::string_view entry : splitAt(matchHistory, ','))
        if (const auto outcome = entry.size() == 1 ? enumFromNumber<MatchOutcome>(entry.front() - '0') : std::nullopt)
            outcomes.push_back(*outcome);
    return outcomes;
}

void TeamStats::addMatch(MatchOutcome outcome, int scored, int conceded) {
    ++matchCount;
    ++(outcome == MatchOutcome::Win ? wins : outcome == MatchOutcome::Draw ? draws : loses);
    goals += scored;
    rivalGoals += conceded;

    std::vector<MatchOutcome> outcomes = history();
    outcomes.push_back(outcome);
    matchHistory.clear();
    // Starts at the last five; `min` keeps the unsigned subtraction from wrapping on a short
    // history. "2,0,1,2,2" plus a loss becomes "0,1,2,2,0".
    for (std::size_t i = outcomes.size() - std::min(outcomes.size(), kHistoryLength); i < outcomes.size(); ++i)
        matchHistory += (matchHistory.empty() ? "" : ",") + std::to_string(static_cast<int>(outcomes[i]));
}

} // namespace spotkick::model
