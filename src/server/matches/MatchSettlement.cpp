/*
 * Books a match on a player's account in two separate parts: what the log says was used and
 * achieved, and what the result pays. The prize is worked out once, and its fans and gold then
 * feed the grant, the ledger and the club's share. Season and club records follow from the same
 * outcome.
 */
#include "server/matches/MatchSettlement.h"

#include "server/clubs/StoredClub.h"
#include "server/functions/Call.h"
#include "server/rewards/ChestSlots.h"
#include "server/seasons/Seasons.h"

namespace spotkick::server {

using namespace model;

namespace {

// The season level, outcome and goals scored set the base, and the stadium adds a percentage: 200
// fans at a ratio of 15 become 230. Without a known stadium the base stands.
PrizeData prizeFor(Account& account, const MatchResult& result) {
    const SeasonRewardInfo& rewards = account.catalogue().seasonRewards(account.season().userSeason.level);
    PrizeData prize = rewards.matchReward(result.outcome, result.score.scored);
    if (const auto* stadium = account.catalogue().item<StadItemData>(account.team().stadId)) {
        prize.fans += prize.fans * stadium->fanRatio / 100;
        prize.golds += prize.golds * stadium->goldRatio / 100;
    }
    return prize;
}

/// The result panel takes a chest with its own room's name for this match's, and names can recur.
void forgetChestOfRoom(ChestState& chests, const std::string& roomName) {
    // A chest from a room of another name stays.
    if (const ChestSlot* last = chests.lastMatchSlot(); last && last->roomName == roomName)
        chests.slots.erase(ChestState::kLastMatchKey);
}

void addClubMatch(StoredClub& club, Account& account, const MatchResult& result, int fansWon) {
    const auto [scored, conceded] = std::pair(result.score.scored, result.score.conceded);
    club.stats().addMatch(result.outcome, scored, conceded);
    club.refreshMember(account);
    club.post(ClubFeedItemType::MatchOver, account,
              {{"score", scored}, {"rivalName", result.rivalName}, {"rivalScore", conceded}});

    // A draw raises the match count but neither `win` nor `lost`.
    SeasonClubMemberRecord& share = club.members()[account.uid()].seasonRecord;
    ++share.matchCount;
    share.win += result.outcome == MatchOutcome::Win;
    share.lost += result.outcome == MatchOutcome::Lost;
    share.points += seasonPointsFor(account.catalogue(), result.outcome);
    addTo(share.fans, fansWon);
}

} // namespace

void applyMatchLog(Account& account, const MatchLog& log, bool isFriendly) {
    for (const PowerupType type : log.powerupsUsed())
        addTo(account.game().powerups[type].amount, -1);
    for (MissionSteps steps : log.missionSteps()) {
        // The log does not tell the kind of match, so each step is marked here before it is
        // counted.
        steps.inFriendlyMatch = isFriendly;
        countMissionSteps(account, steps);
    }
}

void applyMatchResult(Account& account, const MatchResult& result) {
    // Worked out before addSeasonMatch, so the season level from before this match sets the prize.
    const PrizeData prize = prizeFor(account, result);
    account.grant(prize);
    // Assigned, not added: it holds this match's gold alone, stadium bonus included.
    account.ledger().doubleableGolds = prize.golds;
    account.team().stats.addMatch(result.outcome, result.score.scored, result.score.conceded);
    if (result.outcome == MatchOutcome::Win)
        awardMatchChest(account, result.roomName);
    else
        forgetChestOfRoom(account.chests(), result.roomName);
    addSeasonMatch(account, result.outcome);
    // A player without a club skips this; otherwise the club's share counts the same fans that the
    // player was granted.
    if (auto club = StoredClub::of(account))
        addClubMatch(*club, account, result, prize.fans);
}

} // namespace spotkick::server
