/*
 * Plays matches against a bot and between two players over the relay, and checks what the server
 * makes of them in gold, chests, energy, statistics and history. A match is settled from the logs
 * that the players publish, either when a match-over event is raised or when they leave the room,
 * and the tests vary, omit or spoil one of those steps. The history holds one digit for each
 * match, oldest first: 2 for a win, 1 for a draw, 0 for a loss. Energy starts at ten, and a match
 * that is not friendly takes one unit.
 */
#include "server/rewards/ChestSlots.h"
#include "tests/server/GameRulesTest.h"
#include "tests/support/LoggedErrors.h"

#include <sqlite3.h>

#include <chrono>

namespace spotkick::test {

namespace {

using namespace model;
using server::Account;

class MatchResults : public GameRulesTest {
protected:
    /// The player is the host.
    void meetRival(const std::string& room) {
        // The player goes in ahead of the rival, and over() puts the player's score and id first
        // to match.
        player.enterRoom(room);
        rival.enterRoom(room);
    }
    void kickOff(const std::string& room) {
        meetRival(room);
        publish(player);
        publish(rival);
    }
    // Both sides use the host's order, so over(2, 1) is a win for the host even when the guest
    // publishes it.
    platform::PlayerProperties over(int hostScore, int rivalScore) {
        return {{"over", overRecord(hostScore, rivalScore, player.uid(), rival.uid())}};
    }
    void raiseMatchOver() {
        player.relay.raiseEvent({.code = 16, .forwardToBackEnd = true}, platform::Delivery::Reliable);
        player.awaitRelay();
    }
    static std::string historyOf(TestPlayer& who) { return gameOf(who).teamInfo.stats.matchHistory; }

    TestPlayer rival{server};
};

TEST_F(MatchResults, ABotMatchPaysByItsResultAndItsGoals) {
    const SeasonRewardInfo& pay = catalogue().seasonRewards(0);
    // Gold for goals is paid on a loss too, but a chest needs a win. The last case scores 14 goals
    // and is paid for ten of them.
    const struct {
        int scored, conceded, golds;
        bool hasChest;
    } cases[] = {
        {3, 1, pay.goldForWin + 3 * pay.goldPerGoal, true},
        {1, 1, pay.goldForDraw + pay.goldPerGoal, false},
        {2, 4, 2 * pay.goldPerGoal, false},
        {14, 0, pay.goldForWin + 10 * pay.goldPerGoal, true},
    };
    for (const auto& [scored, conceded, golds, hasChest] : cases) {
        const int before = game().golds;
        playBot(scored, conceded);
        EXPECT_EQ(game().golds - before, golds) << scored << ':' << conceded;
        // The draw expects no slot although the win before it filled one, so a match without a
        // chest must also clear the chest left by the last match.
        EXPECT_EQ(season().chestState.slots.contains("lastMatchSlot"), hasChest) << scored << ':' << conceded;
    }
    const TeamInfoData team = game().teamInfo;
    // The statistics count every goal, beyond the ten that are paid: 3 + 1 + 2 + 14 = 20, against
    // 1 + 1 + 4 + 0 = 6.
    EXPECT_EQ(
        dumpJson(toJson(team.stats)),
        R"({"wins":2,"goals":20,"matchCount":4,"loses":1,"rivalGoals":6,"draws":1,"seasonWins":0,"matchHistory":"2,1,0,2"})");
    EXPECT_EQ(team.level, catalogue().levelByFans(team.fans));
    EXPECT_EQ(energyOf(player), 6);
    EXPECT_EQ(season().chestState.lastMatchSlot()->roomName, "pumatch1");
}

TEST_F(MatchResults, TheStadiumAddsItsBonusAndTheLogSpendsPowerupsAndCountsSteps) {
    arrange([](Account account) {
        account.team().stadId = 24;
        account.game().powerups[PowerupType::FireShoot].amount = 2;
    });
    // The log claims more than may count. Mission 101 reports 12 for its first event and gets 10,
    // the key "x" is no event index, mission 102 holds a list where an object belongs, and the -4
    // for mission 105 counts as nothing.
    playBot(2, 0,
            {{"powerups", R"({"6":1,"0":1,"9":1})"},
             {"missions", R"({"101":{"0":12,"1":2,"x":1},"102":[],"105":{"0":-4}})"}});

    // This stadium adds a fifth to the fans of the match, and the whole-number division rounds
    // down.
    EXPECT_EQ(game().teamInfo.fans, catalogue().seasonRewards(0).matchReward(MatchOutcome::Win, 2).fans * 120 / 100);
    EXPECT_EQ(game().powerups[PowerupType::FireShoot].amount, 1);
    EXPECT_EQ(game().powerups[PowerupType::ExtraTime].amount, 0);
    // playBot publishes these entries once, so the 10 and the 2 come from a single match.
    EXPECT_EQ(mission(101).events[0].count, 10);
    EXPECT_EQ(mission(101).events[1].count, 2);
    EXPECT_EQ(mission(105).events[0].count, 0);
}

TEST_F(MatchResults, AResultThatMakesNoSenseIsALoss) {
    // In turn: a record with too few fields, one without the player's id, a negative score and an
    // absurdly high one. They replace the 0:0 record that playBot would write.
    for (const std::string& record : {std::string("5|0"), overRecord(5, 0, "someone", ""),
                                      overRecord(0, -5, player.uid(), ""), overRecord(5000, 0, player.uid(), "")})
        playBot(0, 0, {{"over", record}});
    EXPECT_EQ(historyOf(player), "0,0,0,0");
}

TEST_F(MatchResults, AMatchThatWasNotStartedOrNotPaidForPaysNothing) {
    player.enterRoom("pumatch1");
    // Only a result is published and never a running log, so the match did not start and no energy
    // stays spent.
    player.relay.setPlayerProperties(over(5, 0));
    player.leaveRoom();
    EXPECT_EQ(energyOf(player), 10);

    // Filling that starts now means no energy at all, so the match that follows cannot be paid
    // for.
    arrange([&](Account account) { account.game().energyFillStartTime = server.now(); });
    playBot(5, 0);
    EXPECT_EQ(historyOf(player), "");
}

TEST_F(MatchResults, AnOnlineMatchPaysBothOnceWhenTheirRecordsAgree) {
    kickOff("pumatch1");
    // The event alone settles nothing, and neither does the host's record by itself. The third try
    // has both records, and leaving afterwards must not add a second entry.
    raiseMatchOver();
    EXPECT_EQ(historyOf(player), "");

    publish(player, over(2, 1));
    raiseMatchOver();
    EXPECT_EQ(historyOf(player), "") << "the guest has not told it yet";
    publish(rival, over(2, 1));
    raiseMatchOver();
    player.leaveRoom();
    rival.leaveRoom();

    EXPECT_EQ(historyOf(player), "2");
    EXPECT_EQ(historyOf(rival), "0");
    EXPECT_EQ(gameOf(rival).teamInfo.stats.goals, 1);
    EXPECT_EQ(energyOf(rival), 9);
}

TEST_F(MatchResults, NobodyWinsOrLosesOnTheRivalsWordAlone) {
    // Records that disagree, and a record that names a stranger.
    const std::string stranger = TestPlayer(server).uid();
    // First the two sides each claim a win, which becomes a draw. Then the host's record is void
    // because it names a stranger, so the guest's 0:1 stands.
    const struct {
        platform::PlayerProperties host, guest;
        const char* hostHistory;
        const char* guestHistory;
    } cases[] = {
        {over(2, 1), over(0, 9), "1", "1"},
        {{{"over", overRecord(3, 0, player.uid(), stranger)}}, over(0, 1), "0", "2"},
    };
    for (const auto& [host, guest, hostHistory, guestHistory] : cases) {
        kickOff("pumatch1");
        publish(player, host);
        publish(rival, guest);
        raiseMatchOver();
        player.leaveRoom();
        rival.leaveRoom();
        // The history grows from case to case, so only its last digit belongs to this one.
        EXPECT_EQ(historyOf(player).substr(historyOf(player).size() - 1), hostHistory) << hostHistory;
        EXPECT_EQ(historyOf(rival).substr(historyOf(rival).size() - 1), guestHistory) << guestHistory;
    }
    // The first case grants the rival the smaller of 1 and 9, and the second grants the 1 of the
    // only valid record.
    EXPECT_EQ(gameOf(rival).teamInfo.stats.goals, 1 + 1) << "a disputed match pays the goals that both records grant";
}

TEST_F(MatchResults, WhoLeavesARunningMatchLosesAndWhoStaysWins) {
    kickOff("pumatch1");
    // The rival claims a 0:3 win and then leaves early, and still loses. The second half swaps the
    // roles, so the rule holds for host and guest alike.
    publish(rival, over(0, 3));
    rival.leaveRoom();
    publish(player, over(1, 0));
    player.leaveRoom();

    kickOff("pumatch1R");
    player.leaveRoom();
    publish(rival, over(0, 1));
    rival.leaveRoom();

    EXPECT_EQ(historyOf(player), "2,0");
    EXPECT_EQ(historyOf(rival), "0,2");
}

TEST_F(MatchResults, WhoDropsOutWhileAheadTakesNoLoss) {
    kickOff("pumatch1");
    rival.leaveRoom();
    auto log = over(2, 0);
    // Turns the last flag of the record from False to True. With it the leaver gets no history
    // entry, though the energy stays spent.
    log["over"].replace(log["over"].rfind("False"), 5, "True");
    publish(player, log);
    player.leaveRoom();

    EXPECT_EQ(historyOf(player), "2");
    EXPECT_EQ(historyOf(rival), "");
    EXPECT_EQ(energyOf(rival), 9);
}

TEST_F(MatchResults, ARivalWhoGoesBeforeTheKickOffCostsNothing) {
    meetRival("pumatch1");
    // Empty events replace the default ones, so the log does not show a match that has begun.
    // Energy was already taken on the way in and has to come back.
    publish(player, {{"events", "{}"}});
    EXPECT_EQ(energyOf(player), 9);
    rival.leaveRoom();
    player.leaveRoom();

    EXPECT_EQ(energyOf(player), 10);
    EXPECT_EQ(historyOf(player), "");
}

TEST_F(MatchResults, AMatchThatWasNeverSettledGivesItsEnergyBackOnce) {
    kickOff("pumatch1");
    EXPECT_EQ(energyOf(player), 9);
    // Both logs are open when the server stops, so the energy can only come back through what was
    // stored.
    server.stop();
    server.start();
    EXPECT_EQ(energyOf(player), 10);
    EXPECT_EQ(energyOf(rival), 10);

    // This match is settled, so the next restart has nothing to give back and the energy stays at
    // nine.
    playBot(1, 0);
    server.stop();
    server.start();
    EXPECT_EQ(energyOf(player), 9);
    EXPECT_EQ(historyOf(player), "2");
}

TEST_F(MatchResults, AResultThatCannotBeWrittenGivesTheEnergyBackOnceItCan) {
    // The steps of playBot are written out because the room must be left while the store is
    // locked.
    player.enterRoom("pumatch1");
    publish(player);
    publish(player, {{"over", overRecord(3, 0, player.uid(), "")}});
    {
        // Another writer holds the store, so the server's writes fail meanwhile.
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open((server.dataFolder() + "/store.sqlite").c_str(), &other), SQLITE_OK);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, without changing any data. Others can
        // then not write until the rollback.
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        const LoggedErrors errors;
        player.leaveRoom();
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        EXPECT_THAT(errors.lines, testing::Contains(testing::HasSubstr("locked")));
    }
    EXPECT_EQ(energyOf(player), 9);
    // Three seconds of real time, spent polling, let the server try again after the lock is gone.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    server.waitUntil([&] { return std::chrono::steady_clock::now() > end; });
    EXPECT_EQ(energyOf(player), 10);
    EXPECT_EQ(historyOf(player), "");

    server.stop();
    server.start();
    EXPECT_EQ(energyOf(player), 10);
}

TEST_F(MatchResults, AFriendlyMatchIsFreeAndOnlyCountsMissionSteps) {
    const Json before = player.state("gameState");
    // A room named "rn" with the host's id makes the match friendly. The whole game state must
    // stay equal, energy and history included.
    kickOff("rn" + player.uid() + "7");
    auto log = over(2, 0);
    log["missions"] = R"({"101":{"0":2},"102":{"0":1}})";
    publish(player, log);
    raiseMatchOver();

    EXPECT_EQ(player.state("gameState"), before);
    EXPECT_EQ(mission(101).events[0].count, 2);
    // The log claims a step for mission 102 as well, but it is not counted.
    EXPECT_EQ(mission(102).events[0].count, 0);
}

TEST_F(MatchResults, GoodChestsComeAtThePaceOfTheCatalogue) {
    constexpr int kWins = 200;
    OrderedMap<RarityCategory, int> won;
    // Awards the chests directly, since 200 played matches would need far more energy than a
    // player has.
    arrange([&](Account account) {
        for (int win = 0; win < kWins; ++win) {
            server::awardMatchChest(account, "room");
            ++won[account.chests().lastMatchSlot()->model.category];
        }
    });
    const SeasonRewardInfo& rewards = catalogue().seasonRewards(0);
    for (const auto& [category, gap] : {std::pair(RarityCategory::Rare, rewards.rareMinMax),
                                        {RarityCategory::Epic, rewards.epicMinMax},
                                        {RarityCategory::Legend, rewards.legendMinMax}}) {
        // The gap gives the shortest and longest distance between two chests of a kind. With gaps
        // of 5 to 9, 200 wins would have to bring at least 200 / 10 = 20 and at most 200 / 5 = 40.
        EXPECT_GE(won[category], kWins / (gap.back() + 1)) << enumName(category);
        EXPECT_LE(won[category], kWins / gap.front()) << enumName(category);
    }
}

} // namespace

} // namespace spotkick::test
