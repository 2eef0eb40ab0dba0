#pragma once

#include "engine/draw/Picture.h"
#include "foundation/model/PrizeData.h"
#include "foundation/model/Season.h"

namespace spotkick::view {

/// The player's season or the club's, as the last board request left it.
const model::Season& seasonOf(model::SeasonType type);

/// Whether the player's board came after the player's last match, so that its figures are still theirs.
bool isUserBoardCurrent();

/// The id under which the player, or the club, stands on its board.
const std::string& ownBoardId(model::SeasonType type);

using Board = std::vector<Polymorphic<model::SeasonMemberRecord>>;

/// Highest first; rows with equal points keep the order in which they arrived.
Board boardByPoints(model::SeasonType type);

/// From 0, or -1 when the board has no such row.
int positionOn(const Board& board, std::string_view id);

/// Null when the position earns nothing.
const model::PrizeData* prizeAt(int position, model::SeasonType type);

/// The arrow for moving up, staying or going down.
PictureRef arrowOf(model::SeasonResult result);

/// Seasons are stored from the lowest up and shown counting down to 1.
int seasonNumber(int level);

/// The time until the season ends, as its panel shows it.
std::string remainingTimeOf(model::SeasonType type);

} // namespace spotkick::view
