#pragma once

#include "server/accounts/Account.h"

namespace spotkick::server {

struct Reply;

/// The boards of the caller and the caller's club; it seats both if need be.
Reply getSeasonBoard(Call& call);
Reply claimUserSeason(Call& call);
Reply claimClubSeason(Call& call);

/// Turns the player's finished boards into a new level and records to claim.
void settleSeasons(Account& account);

int seasonPointsFor(const model::Catalogue& catalogue, model::MatchOutcome outcome);

/// Adds a match to the rows of the player and the player's club.
void addSeasonMatch(Account& account, model::MatchOutcome outcome);

/// The club's row in the running season, after settling its last one.
model::SeasonClubRecord seasonOfClub(Call& call, const std::string& clubId);

} // namespace spotkick::server
