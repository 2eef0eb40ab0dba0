#pragma once

#include "foundation/model/SeasonRewardInfo.h"

/// What seasons pay. A season level outside the table counts as the nearest one in it.
namespace spotkick::shell::SeasonManager {

/// Null when no prize covers the rank, which counts from 0.
const model::PrizeData* getSeasonRankReward(int rank, int level, model::SeasonType type);

/// What matches pay at the player's season level.
const model::SeasonRewardInfo& getSeasonMatchReward();

} // namespace spotkick::shell::SeasonManager
