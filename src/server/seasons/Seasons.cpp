/*
 * Carries players and clubs from season to season: it seats them on boards, adds their matches,
 * settles finished boards and pays rank prizes. A player's seat is kept in the ledger, while a
 * club's seat is kept in the store and shared by its members. The ledger also notes the club board
 * that the player last played on, so that the player's own club record can be settled apart from
 * the club itself. Settling empties a seat and sets the new level, and the next use of the board
 * takes a new seat at that level.
 */
#include "server/seasons/Seasons.h"

#include "server/accounts/CatchUp.h"
#include "server/accounts/ChestReply.h"
#include "server/clubs/StoredClub.h"
#include "server/functions/Call.h"
#include "server/seasons/SeasonBoards.h"

namespace spotkick::server {

using namespace model;

namespace {

// Copies just the part that both kinds of record share, so fields that belong to a player's row
// are dropped.
SeasonClubRecord asClubRecord(const BoardRow& row) {
    SeasonClubRecord record;
    static_cast<SeasonMemberRecord&>(record) = row;
    return record;
}

// The record counts as claimed even when its rank has no prize, in which case nothing is returned.
std::optional<Chest> payRankPrize(Account& account, SeasonMemberRecord& record) {
    record.isClaimed = true;
    const PrizeData* prize = account.catalogue().seasonRewards(record.level).rankReward(record.rank, record.type);
    return prize ? account.grant(*prize) : std::nullopt;
}

Reply claim(Account& account, SeasonMemberRecord& record) {
    require(record.isClaimable(), "nothing to claim");
    return replyWith(payRankPrize(account, record));
}

/// There is room for one record, so a prize that still waits is paid before the next record takes its place.
template <class Record>
void leaveRecord(Account& account, Record& last, const Record& finished) {
    // A season without a match leaves the earlier record, and any prize still waiting in it,
    // untouched.
    if (finished.matchCount == 0)
        return;
    if (last.isClaimable())
        payRankPrize(account, last);
    last = finished;
}

// Rank 0 is first place, but it does not count for a row without matches.
bool isChampion(const BoardRow& finished) {
    return finished.rank == 0 && finished.matchCount > 0;
}

/// The player's board of the running season, with the row's card brought up to date.
BoardKey userBoard(Account& account) {
    SeasonBoards boards(account.call(), SeasonType::Users);
    BoardKey& key = account.ledger().userBoard;
    // A negative number means that there is no seat yet. The key is a reference into the ledger,
    // so the new seat is kept there, and the catch-up at its end lets the season be settled.
    if (key.colm < 0) {
        key = boards.seat(account.uid(), account.season().userSeason.level);
        scheduleCatchUp(account, key.endTime);
    }
    const TeamInfoData& team = account.team();
    BoardRow& row = boards.row(key, account.uid());
    row.userdb = team.userdb;
    row.name = team.name;
    row.clubTag = team.clubTag;
    row.fans = team.fans;
    row.logo = team.userLogo;
    return key;
}

/// The same for a club, whose last season is settled first.
BoardKey clubBoard(Call& call, const std::string& clubId) {
    SeasonBoards boards(call, SeasonType::Clubs);
    StoredClub club(call, clubId);
    BoardKey& key = call.store().edit<BoardKey>("seasons/clubSeats/" + clubId);
    // The seat is emptied as it is read, so the first call after the end settles the club and
    // later calls find nothing to settle. The new level must be set before seat() below uses it.
    if (key.hasEnded(call.now())) {
        const BoardRow finished = boards.standingOf(std::exchange(key, {}), clubId);
        club.season().level = boards.levelAfter(finished);
        club.stats().seasonWins += isChampion(finished);
        // Members start the new season with records that hold nothing but their id.
        for (auto& [uid, member] : club.members())
            member.seasonRecord = {.userId = uid};
    }
    if (key.colm < 0)
        key = boards.seat(clubId, club.season().level);

    const ClubInfo& info = club.info();
    BoardRow& row = boards.row(key, clubId);
    row.name = info.name;
    row.clubTag = info.tag;
    row.fans = info.fans;
    row.logo = info.logo;
    return key;
}

// The id must already have a row on the board, since the search result is used unchecked. The
// callers seat the player or club first.
std::string boardText(Call& call, SeasonType type, const BoardKey& key, const std::string& id) {
    SeasonBoards boards(call, type);
    const std::vector<BoardRow> rows = boards.standings(key);
    Json board;
    board["seasonState"] = toJson(boards.stateOf(key));
    board["record"] = toJson(*std::ranges::find(rows, id, &BoardRow::id));
    board["board"] = toJson(rows);
    return dumpJson(board);
}

// A draw raises neither wins nor losses, so it shows as the matches left over: 10 played, 6 won
// and 3 lost means 1 drawn.
void addMatch(BoardRow& row, MatchOutcome outcome, int points) {
    ++row.matchCount;
    row.win += outcome == MatchOutcome::Win;
    row.lost += outcome == MatchOutcome::Lost;
    row.points += points;
}

} // namespace

Reply getSeasonBoard(Call& call) {
    Account account = call.account();
    // A player without a club gets an empty object for the club board.
    std::string clubs = "{}";
    if (const std::string& clubId = account.game().clubId; !clubId.empty()) {
        const BoardKey key = clubBoard(call, clubId);
        account.game().clubSeason.level = key.level;
        clubs = boardText(call, SeasonType::Clubs, key, clubId);
    }
    return succeed()
        .with("usersBoard", boardText(call, SeasonType::Users, userBoard(account), account.uid()))
        .with("clubsBoard", clubs);
}

Reply claimUserSeason(Call& call) {
    Account account = call.account();
    return claim(account, account.season().lastUserSeasonRecord);
}

Reply claimClubSeason(Call& call) {
    Account account = call.account();
    return claim(account, account.season().lastClubSeasonRecord);
}

void settleSeasons(Account& account) {
    Call& call = account.call();
    Ledger& ledger = account.ledger();
    // Taking the key out of the ledger keeps a season from being settled twice. The player gets a
    // new seat only when userBoard() is next called, by which time the new level is in place.
    if (ledger.userBoard.hasEnded(call.now())) {
        SeasonBoards boards(call, SeasonType::Users);
        const BoardRow finished = boards.standingOf(std::exchange(ledger.userBoard, {}), account.uid());
        account.season().userSeason.level = boards.levelAfter(finished);
        account.team().stats.seasonWins += isChampion(finished);
        leaveRecord(account, account.season().lastUserSeasonRecord, finished);
    }
    // The board and club id come from the ledger, not from the present club. A player who has
    // since left still gets the record of the club last played for, and it does not matter whether
    // the club has already moved to a new board.
    if (ledger.clubBoard.hasEnded(call.now())) {
        const BoardRow finished = SeasonBoards(call, SeasonType::Clubs)
                                      .standingOf(std::exchange(ledger.clubBoard, {}), ledger.clubBoardMember);
        leaveRecord(account, account.season().lastClubSeasonRecord, asClubRecord(finished));
    }
    // Seats emptied above have a negative number and are passed over; those still running need a
    // catch-up at their end.
    for (const BoardKey& key : {ledger.userBoard, ledger.clubBoard})
        if (key.colm >= 0)
            scheduleCatchUp(account, key.endTime);
    if (const std::string& clubId = account.game().clubId; !clubId.empty())
        account.game().clubSeason.level = clubBoard(call, clubId).level;
}

// Any outcome other than a loss or a win scores as a draw.
int seasonPointsFor(const Catalogue& catalogue, MatchOutcome outcome) {
    if (outcome == MatchOutcome::Lost)
        return 0;
    return outcome == MatchOutcome::Win ? catalogue.seasonScoring.pointsForWin : catalogue.seasonScoring.pointsForDraw;
}

void addSeasonMatch(Account& account, MatchOutcome outcome) {
    Call& call = account.call();
    const int points = seasonPointsFor(call.catalogue(), outcome);
    addMatch(SeasonBoards(call, SeasonType::Users).row(userBoard(account), account.uid()), outcome, points);

    const std::string& clubId = account.game().clubId;
    if (clubId.empty())
        return;
    const BoardKey key = clubBoard(call, clubId);
    addMatch(SeasonBoards(call, SeasonType::Clubs).row(key, clubId), outcome, points);
    // This note is what settleSeasons() reads later. A match for another club in the same season
    // replaces it, so the last club counts.
    account.ledger().clubBoard = key;
    account.ledger().clubBoardMember = clubId;
    scheduleCatchUp(account, key.endTime);
}

SeasonClubRecord seasonOfClub(Call& call, const std::string& clubId) {
    return asClubRecord(SeasonBoards(call, SeasonType::Clubs).standingOf(clubBoard(call, clubId), clubId));
}

} // namespace spotkick::server
