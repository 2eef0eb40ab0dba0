/*
 * Names a season board's bots from their name index and the player's own season.
 */
#include "foundation/model/SeasonMemberRecord.h"

#include "foundation/model/DataProxy.h"

namespace spotkick::model {

std::string SeasonUserRecord::botName() const {
    const Season& season = DataProxy::userState().seasonState.userSeason;
    // The board number comes from the player's row, not this one, and is 0 while that row is
    // empty.
    const int board = season.userRecord_ClientOnly ? season.userRecord_ClientOnly->colm : 0;
    return DataProxy::botNames().seasonName(botNameIndex, season.level, board);
}

} // namespace spotkick::model
