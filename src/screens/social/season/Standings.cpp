/*
 * Gives the season's panels and popups one shared reading of its data: which season and id belong
 * to a type, the order of a board, places, prizes and time left. Nothing is cached; what depends
 * on the season is read from DataProxy at the call.
 */
#include "screens/social/season/Standings.h"

#include "foundation/model/DataProxy.h"
#include "foundation/text/Translate.h"
#include "shell/SeasonManager.h"

namespace spotkick::view {

using namespace model;

const Season& seasonOf(SeasonType type) {
    return type == SeasonType::Users ? DataProxy::userState().seasonState.userSeason
                                     : DataProxy::gameState().clubSeason;
}

const std::string& ownBoardId(SeasonType type) {
    // The club's id is empty for a player without a club, which the club panel tests.
    return type == SeasonType::Users ? ownTeam().userId : DataProxy::gameState().clubId;
}

bool isUserBoardCurrent() {
    return seasonOf(SeasonType::Users).boardMatchCount_ClientOnly == ownTeam().stats.matchCount;
}

Board boardByPoints(SeasonType type) {
    // A copy, so sorting does not disturb the stored order that the club panel shows.
    Board board = seasonOf(type).memberRecords_ClientOnly;
    // Points of 10, 30 and 10 become 30, 10 and 10, with the first 10 still ahead of the second.
    std::ranges::stable_sort(board, std::greater{}, [](const auto& row) { return row->points; });
    return board;
}

int positionOn(const Board& board, std::string_view id) {
    const auto found = std::ranges::find_if(board, [id](const auto& row) { return row->id == id; });
    return found == board.end() ? -1 : static_cast<int>(found - board.begin());
}

const PrizeData* prizeAt(int position, SeasonType type) {
    return shell::SeasonManager::getSeasonRankReward(position, seasonOf(type).level, type);
}

PictureRef arrowOf(SeasonResult result) {
    if (result == SeasonResult::Promote)
        return picture("season/up");
    return picture(result == SeasonResult::Relegate ? "season/down" : "season/stay");
}

int seasonNumber(int level) {
    constexpr int kLowest = 10;
    // Level 0 gives 10 and level 9 gives 1; a level of 12 is held at 9 and also gives 1.
    return kLowest - std::clamp(level, 0, kLowest - 1);
}

std::string remainingTimeOf(SeasonType type) {
    const SeasonState& state = seasonOf(type).state_ClientOnly;
    // Covers every status but Available, so no end time is worked out for those.
    if (state.status != SeasonStatus::Available)
        return Translate("FINISHES_SOON");
    return ToTimeRemainUntil(DataProxy::gameData().seasonSettings(type).getEndTime(state.startMonthlyDate));
}

} // namespace spotkick::view
