/*
 * Looks up in the game data what seasons pay, by rank, level and type, or for matches at the level
 * of the player's own season.
 */
#include "shell/SeasonManager.h"

#include "foundation/model/DataProxy.h"

namespace spotkick::shell::SeasonManager {

using model::DataProxy;

const model::PrizeData* getSeasonRankReward(int rank, int level, model::SeasonType type) {
    return DataProxy::gameData().seasonRewards(level).rankReward(rank, type);
}

const model::SeasonRewardInfo& getSeasonMatchReward() {
    return DataProxy::gameData().seasonRewards(DataProxy::userState().seasonState.userSeason.level);
}

} // namespace spotkick::shell::SeasonManager
