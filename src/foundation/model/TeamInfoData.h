#pragma once

#include "core/Describe.h"

#include <string>
#include <vector>

namespace spotkick::model {

BOOST_DEFINE_ENUM_CLASS(MatchOutcome, Lost, Draw, Win)

/// The record of a team or a club.
struct TeamStats {
    int wins = 0;
    int goals = 0;
    int matchCount = 0;
    int loses = 0;
    int rivalGoals = 0;
    int draws = 0;
    int seasonWins = 0;
    std::string matchHistory; ///< MatchOutcome numbers joined by commas, the latest last.

    /// The readable entries of `matchHistory`.
    std::vector<MatchOutcome> history() const;
    /// Counts one more match and keeps the last five in the history.
    void addMatch(MatchOutcome outcome, int scored, int conceded);
};
BOOST_DESCRIBE_STRUCT(TeamStats, (), (wins, goals, matchCount, loses, rivalGoals, draws, seasonWins, matchHistory))

/// A team's public card. It crosses the relay with its fields in this order.
struct TeamInfoData {
    std::string name; ///< As the player typed it: never markup.
    std::string userId;
    std::string userdb;
    int fans = 0;
    int level = 0;
    int avatarId = 0;
    int avatarLevel = 0;
    int stadId = 0;
    TeamStats stats;
    std::string clubTag;
    int clubLogo = 0;
    int userLogo = 0;
};
BOOST_DESCRIBE_STRUCT(TeamInfoData, (),
                      (name, userId, userdb, fans, level, avatarId, avatarLevel, stadId, stats, clubTag, clubLogo,
                       userLogo))

} // namespace spotkick::model
