#pragma once

#include "foundation/model/Catalogue.h"
#include "foundation/model/Club.h"
#include "foundation/model/Friend.h"

// The made-up world around the canned player. People and clubs go by their numbers.
namespace spotkick::net::canned {

/// Wednesday 8 January 2025, 15:00 UTC: a fixed moment, so that a scene looks the same each time.
constexpr int kNow = 1736348400;
constexpr int kDayOfMonth = 8;

constexpr int kSelf = 0;
constexpr int kOwnClub = 0;
constexpr int kFriends[] = {1, 2, 3, 4, 9, 10, 11};
constexpr int kOnlineFriends[] = {1, 4};
constexpr int kInviters[] = {12, 13};
constexpr int kSeasonLevel = 3;

const model::Catalogue& catalogue();
/// The catalogue's first for an id that it lacks.
const model::ChestModel& chestModel(int id);

model::TeamInfoData team(int person);
model::Friend friendOf(int person);
/// A stranger for an id that is nobody's.
int personOf(std::string_view userId);

int clubCount();
model::Club club(int index);
/// The player's own for an id that is no club's.
int clubOf(std::string_view clubId);
bool isInOwnClub(int person);

/// In the order of their ranks.
std::vector<model::SeasonUserRecord> userBoard();
std::vector<model::SeasonClubRecord> clubBoard();

} // namespace spotkick::net::canned
