/*
 * Checks how season boards fill up, how a finished season moves the level of a player or a club,
 * and how its prize is paid. The tests change the account on the server directly to set up matches
 * and levels, then let time pass with comeBackAfter so that the season ends. After that they read
 * the stored state or claim the prize through the same calls as the game. State carries over
 * within a test, so the order of its steps matters.
 */
#include "foundation/model/DBParseManager.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/TimeFormat.h"
#include "server/seasons/SeasonBoards.h"
#include "server/seasons/Seasons.h"
#include "tests/server/GameRulesTest.h"

namespace spotkick::test {

namespace {

using namespace model;
using server::Account;

/// More than any bot of the lowest level can match.
constexpr int kWinsOfAChampion = 60;

class ServerSeasons : public GameRulesTest {
protected:
    // Adds the results straight to the season in a single edit of the account, with no match
    // played through the server's calls.
    void play(int matches, MatchOutcome outcome) {
        arrange([&](Account account) {
            for (int i = 0; i < matches; ++i)
                addSeasonMatch(account, outcome);
        });
    }
    void setLevel(int level) {
        arrange([&](Account account) { account.season().userSeason.level = level; });
    }
};

TEST_F(ServerSeasons, ABoardIsSharedWithOthersFilledWithBotsAndEndsWhenTheGameExpects) {
    // The other player takes a seat first, so that the board has a second human on it.
    TestPlayer other(server);
    other.call("getseasonboard");
    playBot(1, 0);

    const DataProxy data;
    // From here the replies go through the game's own parsers, so the checks see the board as a
    // client would. The game data is parsed before the board.
    DBParseManager::parseGameData(player.loaded);
    DBParseManager::parseSeasonBoardsData(player.call("getseasonboard"));
    const Season& own = DataProxy::userState().seasonState.userSeason;
    const SeasonSettings& settings = catalogue().userSeasonSettings;

    // The one win, by 1 to 0, is worth 3 points.
    EXPECT_EQ(own.userRecord_ClientOnly->points, 3);
    EXPECT_NE(own.userRecord_ClientOnly->champName, "");
    EXPECT_EQ(std::ssize(own.memberRecords_ClientOnly), settings.memberLimit);
    EXPECT_EQ(std::ranges::count_if(own.memberRecords_ClientOnly,
                                    [](const auto& row) { return !row.template as<SeasonUserRecord>()->isBot(); }),
              2);
    // The client works out the end from the start date on the board, and that has to agree with
    // the server's own period.
    EXPECT_EQ(settings.getEndTime(own.state_ClientOnly.startMonthlyDate), settings.periodAt(server.now())->endTime);
    EXPECT_FALSE(DataProxy::gameState().clubSeason.isPlaced());
}

TEST_F(ServerSeasons, AFullBoardOpensTheNext) {
    arrange([&](Account account) {
        server::SeasonBoards boards(account.call(), SeasonType::Users);
        const int limit = catalogue().userSeasonSettings.memberLimit;
        // The loop runs one past the limit. With a limit of 10, ids 0 to 9 would get colm 0 and id
        // 10 would get colm 1.
        for (int i = 0; i <= limit; ++i)
            EXPECT_EQ(boards.seat(std::to_string(i), 0).colm, i / limit);
    });
}

TEST_F(ServerSeasons, TheFinalRankMovesTheLevelWithinItsBounds) {
    using enum SeasonResult;
    const struct {
        int level, matches;
        MatchOutcome outcome;
        SeasonResult result;
        int levelAfter;
    } cases[] = {
        {0, kWinsOfAChampion, MatchOutcome::Win, Promote, 1},
        {9, kWinsOfAChampion, MatchOutcome::Win, Promote, 9},
        {6, 1, MatchOutcome::Lost, Relegate, 5},
        {0, 1, MatchOutcome::Lost, Stays, 0},
    };
    // The cases share one account, so each sets its level anew and plays in a season of its own.
    for (const auto& [level, matches, outcome, result, levelAfter] : cases) {
        setLevel(level);
        play(matches, outcome);
        comeBackAfter(kSecondsPerDay);
        EXPECT_EQ(season().lastUserSeasonRecord.seasonResult, result) << level;
        EXPECT_EQ(season().userSeason.level, levelAfter) << level;
    }
    // Counts over all four cases: the two seasons with 60 wins.
    EXPECT_EQ(game().teamInfo.stats.seasonWins, 2);
}

TEST_F(ServerSeasons, ASeasonThatEndedWhileTheServerWasOffPaysOnce) {
    play(kWinsOfAChampion, MatchOutcome::Win);
    server.stop();
    // Many seasons go by here, but only the first had any matches, so the level below rises by one
    // and no further.
    server.passTime(20 * kSecondsPerDay);
    server.start();

    EXPECT_TRUE(player.call("claimuserseason").contains("chest"));
    EXPECT_TRUE(isRefused("claimuserseason"));
    EXPECT_EQ(season().userSeason.level, 1);
}

TEST_F(ServerSeasons, LookingOnMovesNobodyAndAnUnclaimedPrizeIsNotLost) {
    setLevel(4);
    // Asking for the board without playing leaves no result behind, so there is nothing to promote
    // or relegate.
    player.call("getseasonboard");
    comeBackAfter(kSecondsPerDay);
    EXPECT_EQ(season().userSeason.level, 4);
    EXPECT_FALSE(season().lastUserSeasonRecord.isPlaced());

    play(kWinsOfAChampion, MatchOutcome::Win);
    comeBackAfter(kSecondsPerDay);
    // Taken while the prize of the won season is still unclaimed.
    const int golds = game().golds;
    // A new season with a result of its own replaces the last record. The unclaimed prize has to
    // be paid out by then, which shows as more golds.
    play(1, MatchOutcome::Lost);
    comeBackAfter(kSecondsPerDay);
    EXPECT_GT(game().golds, golds);
}

TEST_F(ServerSeasons, AClubClimbsOnItsMembersWinsAndThoseWhoPlayedShareThePrize) {
    // Provides what founding a club takes: the unlocked feature and enough golds.
    arrange([](Account account) {
        account.game().unlockedFeatures.ClubCreate = true;
        account.grant({.golds = 5000});
    });
    player.call("createclub",
                {{"name", "Otter Town"}, {"slogan", "We float"}, {"tag", "OT"}, {"logo", "1"}, {"isPrivate", "0"}});
    play(kWinsOfAChampion, MatchOutcome::Win);
    // The club board comes as JSON text inside the reply, so it is parsed separately.
    const Json board = textIn(player.call("getseasonboard"), "clubsBoard");
    EXPECT_EQ(board["board"][0]["name"], "Otter Town");

    // A club season runs longer than a player's, so a week passes here where a day is enough
    // elsewhere.
    comeBackAfter(7 * kSecondsPerDay);
    // The new level has to appear both in the club's own document and in the member's copy of it.
    EXPECT_EQ(player.read("clubs/" + game().clubId + "/clubSeason/level"), 1);
    EXPECT_EQ(game().clubSeason.level, 1);
    EXPECT_EQ(season().lastClubSeasonRecord.type, SeasonType::Clubs);
    EXPECT_TRUE(player.call("claimclubseason").contains("chest"));
    EXPECT_TRUE(isRefused("claimclubseason"));
}

} // namespace

} // namespace spotkick::test
