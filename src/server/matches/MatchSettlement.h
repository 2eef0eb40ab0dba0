#pragma once

#include "server/matches/MatchLog.h"

namespace spotkick::server {

/// How a public match ended for one player.
struct MatchResult {
    model::MatchOutcome outcome{};
    MatchScore score;
    std::string roomName;
    std::string rivalName;
};

/// Takes the power-ups that the log says were used and counts its mission steps.
void applyMatchLog(Account& account, const MatchLog& log, bool isFriendly);

/// Pays a public match: fans, gold, the winner's chest, statistics and season points.
void applyMatchResult(Account& account, const MatchResult& result);

} // namespace spotkick::server
