/*
 * Takes one player through the calls that build up an account: team and name, avatars, level
 * rewards, the daily calendar, energy and missions. A test usually arranges the account, makes a
 * call and then reads the stored state or the error text, and it often repeats the call to show
 * that nothing is paid twice. Two tests also load the server's data into the game's own model
 * classes, where a DataProxy is created before the static getters are used. Mission steps arrive
 * in match logs or as tokens, and tokens count only as far as settled matches back them.
 */
#include "foundation/model/DBParseManager.h"
#include "foundation/model/DataProxy.h"
#include "foundation/model/MissionStepToken.h"
#include "foundation/text/TimeFormat.h"
#include "tests/server/GameRulesTest.h"
#include "tests/support/LoggedErrors.h"

namespace spotkick::test {

namespace {

using namespace model;
using server::Account;

class Progress : public GameRulesTest {
protected:
    static platform::Form teamCard(const char* name, int avatarId, int stadId) {
        return {{"avatarId", std::to_string(avatarId)},
                {"stadId", std::to_string(stadId)},
                {"name", name},
                {"userLogo", "3"}};
    }
    // The token bears the server's time, moved back by secondsAgo to make it stale. The nonce
    // tells apart tokens that are otherwise alike, and repeating it makes a duplicate.
    void report(int missionId, int eventIndex, int nonce, int secondsAgo = 0) {
        player.call("checkmissionevent",
                    {{"content", MissionStepToken{missionId, eventIndex, server.now() - secondsAgo, nonce}.encode()}});
    }
};

TEST_F(Progress, TheGameReadsANewPlayerWithoutComplaint) {
    const DataProxy data;
    // Must exist before the parsing starts, so that every complaint logged on the way is caught.
    const LoggedErrors errors;
    ASSERT_TRUE(DBParseManager::parseGameData(player.loaded));

    EXPECT_THAT(errors.lines, testing::IsEmpty());
    EXPECT_EQ(ownTeam().userId, player.uid());
    EXPECT_EQ(UserGameState::getEnergyAmount(), 10);
    // The avatar's level is held both in the inventory and in the team, and the two must agree
    // from the start.
    EXPECT_EQ(UserInventoryState::getCurrInventoryAvatarData()->level, ownTeam().avatarLevel);
    EXPECT_TRUE(UserInventoryState::getFromInventory<StadItemData>(ownTeam().stadId));
    EXPECT_EQ(DataProxy::gameState().powerups.size(), enumValues<PowerupType>().size());
    EXPECT_EQ(DataProxy::userState().infoState.shId.size(), 13u);
    EXPECT_EQ(UserGameState::getAvailableMissionStatesByType(MissionType::DailyMission).size(), 1u);
    for (const char* slot : {"s_0_0", "s_1_0", "s_1_1"})
        EXPECT_TRUE(DataProxy::userState().shopState.specialShopOffers.contains(slot)) << slot;
}

TEST_F(Progress, TheFirstWinSetsUpEveryEarlyTour) {
    playBot(1, 0);
    player.call("startmatchrewardchest", {{"slot", "s0"}});
    // The offer names the slot whose chest was started just before, so these calls have to keep
    // their order.
    EXPECT_TRUE(player.call("buyshopoffer", {{"offerId", "195"}, {"slot", "s0"}}).contains("chests"));
    EXPECT_TRUE(player.call("claimlevelreward", {{"level", "1"}}).contains("chest"));

    const DataProxy data;
    DBParseManager::parseGameData(player.call("loadgamedata"));
    const auto ready = UserInventoryState::getLevelUpReadyAvatarsFromInventory(UserInventoryState::Locked::Exclude);
    // One win with its rewards must leave exactly one avatar ready for an upgrade, and not the one
    // in use.
    ASSERT_EQ(ready.size(), 1u);
    EXPECT_NE(ready.front()->id, ownTeam().avatarId);
    // There must also be an avatar still at level 0 that has some cards but too few for its next
    // level.
    EXPECT_TRUE(
        std::ranges::any_of(UserInventoryState::getFromInventoryByType(GameItemType::Avatar), [](const GameItem* item) {
            return item->level == 0 && item->cardAmount > 0 &&
                   !dynamic_cast<const AvatarItemData*>(item)->hasCardsForNextLevel();
        }));
    // The game found this avatar ready by its own rules, and the server has to agree.
    EXPECT_EQ(player.errorOf("itemlevelupgrade", {{"itemId", std::to_string(ready.front()->id)}}), "");
}

TEST_F(Progress, WhatWasNotEarnedIsRefusedAndChangesNothing) {
    // A new account meets none of these conditions. The name in the team cards is an acceptable
    // one, so those calls fail because of the avatar or the stadium.
    const std::pair<const char*, platform::Form> cases[] = {
        {"updateteaminfo", teamCard("Good name", 2, 20)},
        {"updateteaminfo", teamCard("Good name", 20, 20)},
        {"updateteaminfo", teamCard("Good name", 1, 21)},
        {"itemlevelupgrade", {{"itemId", "1"}}},
        {"itemlevelupgrade", {{"itemId", "21"}}},
        {"upgradepowerup", {{"powerType", "2"}}},
        {"upgradepowerup", {{"powerType", "8"}}},
        {"useenergydrink", {}},
        {"claimlevelreward", {{"level", "1"}}},
        {"claimlevelreward", {{"level", "30"}}},
        {"claimdailyreward", {}},
        {"startmatchrewardchest", {{"slot", "s0"}}},
        {"claimmatchrewardchest", {{"slot", "s0"}}},
        {"claimmissioneventcomplete", {{"mission", "1"}, {"event", "0"}}},
        {"claimmissioneventcomplete", {{"mission", "9"}, {"event", "0"}}},
        {"claimmissioncomplete", {{"content", "1"}}},
        {"checkmissionevent", {{"content", "123"}}},
        {"claimuserseason", {}},
        {"claimclubseason", {}},
        {"buyshopoffer", {{"offerId", "7"}}},
        {"buyshopoffer", {{"offerId", "118"}}},
        {"buyshopoffer", {{"offerId", "181"}}},
        {"buyshopoffer", {{"offerId", "182"}}},
        {"buyshopoffer", {{"offerId", "196"}}},
        {"claimvideoreward", {{"content", "1"}}},
        {"stadlevelup", {{"stadPart", "0"}}},
    };
    // The player's whole record is compared, so a call that is refused after changing something
    // would show up.
    const Json before = player.read("users/" + player.uid());
    for (const auto& [function, form] : cases)
        EXPECT_TRUE(isRefused(function, form)) << function << ' ' << testing::PrintToString(form);
    EXPECT_EQ(player.read("users/" + player.uid()), before);
}

TEST_F(Progress, AnAvatarIsUnlockedAtItsTeamLevelForCardsAndGoldAndCanThenBeChosen) {
    const AvatarItemData& avatar = *catalogue().item<AvatarItemData>(5);
    arrange([&](Account account) {
        // Cards for two levels plus one spare, and gold for exactly two levels. After both
        // upgrades one card and no gold must be left.
        account.addCards(avatar.id, avatar.levels[1].cardRequires + avatar.levels[2].cardRequires + 1);
        account.game().golds = avatar.levels[1].requires_.golds + avatar.levels[2].requires_.golds;
    });
    // Cards and gold would do, so the refusal comes from the team level alone.
    EXPECT_TRUE(isRefused("itemlevelupgrade", {{"itemId", "5"}}));

    // Grants just the fans at which the unlocking level begins.
    arrange([&](Account account) { account.grant({.fans = catalogue().levels[avatar.unlockLevel].fans}); });
    // The first upgrade unlocks the avatar, and only then can the team choose it. The second is
    // made while it is in use, so the level shown by the team must rise with it.
    player.call("itemlevelupgrade", {{"itemId", "5"}});
    player.call("updateteaminfo", teamCard("Çalımcı", 5, 20));
    player.call("itemlevelupgrade", {{"itemId", "5"}});

    EXPECT_EQ(player.state("inventoryState/items/i5"), parseJson(R"({"id": 5, "level": 2, "cardAmount": 1})"));
    EXPECT_EQ(game().golds, 0);
    EXPECT_EQ(game().teamInfo.avatarLevel, 2);
    EXPECT_EQ(game().teamInfo.name, "Çalımcı");
}

TEST_F(Progress, ANameIsCountedInCharactersMustBeSeenAndKeepsNoBidirectionalControls) {
    // Twelve characters but 44 bytes in UTF-8, so a limit of 20 on bytes would refuse it. Doubled
    // to 24 characters, it is too long by either count.
    const std::string twelveEmoji = "🔥⚽😀🔥⚽😀🔥⚽😀🔥⚽😀";
    // An empty kept means that the name is refused. Twenty letters pass and 21 do not, and an
    // invisible character does not lift "Abc" over the minimum. The family emoji must keep its
    // zero-width joiners, which hold it together, while direction controls and a byte order mark
    // are dropped.
    const struct {
        std::string typed, kept;
    } cases[] = {
        {twelveEmoji, twelveEmoji},
        {"Gol Kralı 👑 ⚽", "Gol Kralı 👑 ⚽"},
        {"ناصر الأهلي", "ناصر الأهلي"},
        {"サッカー大好き", "サッカー大好き"},
        {"Familie 👨‍👩‍👧", "Familie 👨‍👩‍👧"},
        {"\u202EevilKing", "evilKing"},
        {"\uFEFFBobby", "Bobby"},
        {"Bob\u2028by", "Bobby"},
        {"  Sandy  ", "Sandy"},
        {std::string(20, 'a'), std::string(20, 'a')},
        {"\u200B\u200B\u200B\u200B\u200B", ""},
        {"\u3000\u3000\u3000\u3000", ""},
        {"\u3164\u3164\u3164\u3164", ""},
        {"\u202E\u200B\u200B\u200B\u200B", ""},
        {"     ", ""},
        {"Abc", ""},
        {"Abc\u200B", ""},
        {std::string(21, 'a'), ""},
        {twelveEmoji + twelveEmoji, ""},
    };
    for (const auto& [typed, kept] : cases) {
        const std::string error = player.errorOf("updateteaminfo", teamCard(typed.c_str(), 1, 20));
        EXPECT_EQ(error, kept.empty() ? "name_not_allowed" : "") << typed;
        if (!kept.empty()) {
            // The stored name is compared, since an accepted name may have been trimmed or
            // stripped.
            EXPECT_EQ(game().teamInfo.name, kept) << typed;
        }
    }

    // New players are given such names, and the refusal says so.
    EXPECT_EQ(player.errorOf("updateteaminfo", teamCard("Player 12345", 1, 20)), "name_reserved");

    // A new player may keep the name given, while choosing another avatar.
    arrange([](Account account) { account.team().name = "Player 12345"; });
    EXPECT_EQ(player.errorOf("updateteaminfo", teamCard("Player 12345", 1, 20)), "");
}

TEST_F(Progress, LevelRewardsBringFeaturesAndStadiumsOnce) {
    arrange([](Account account) { account.grant({.golds = 5000, .fans = 500}); });
    for (const char* level : {"2", "5"}) {
        EXPECT_EQ(player.errorOf("claimlevelreward", {{"level", level}}), "");
        EXPECT_TRUE(isRefused("claimlevelreward", {{"level", level}}));
    }
    // Stadium 21 is refused to a new player, as is the upgrade of power type 2. Both pass now
    // because the two claimed levels brought them.
    EXPECT_EQ(player.errorOf("updateteaminfo", teamCard("Sandy Shins", 1, 21)), "");
    EXPECT_EQ(player.errorOf("upgradepowerup", {{"powerType", "2"}}), "");

    const PowerupData powerup = game().powerups[PowerupType::LargeGoalPost];
    EXPECT_EQ(powerup.amount, catalogue().levels[2].prize.powerup->amount);
    EXPECT_EQ(powerup.level, 1);
    // Only the powerup's upgrade adds to the 500 granted fans, so claiming the level rewards must
    // not add fans of its own.
    EXPECT_EQ(game().teamInfo.fans, 500 + catalogue().powerup(powerup.type)->levels[1].fans);
}

TEST_F(Progress, TheCalendarPaysOnceADayWaitsForTheAbsentAndStartsOver) {
    arrange([](Account account) {
        account.game().unlockedFeatures.DailyReward = true;
        // Day 27 is the last of the calendar, so the claim after it must start again at the first
        // entry.
        account.game().dailyRewardCurrDay = 27;
    });
    EXPECT_TRUE(player.call("claimdailyreward").contains("chest"));
    comeBackAfter(14 * kSecondsPerHour);
    EXPECT_TRUE(isRefused("claimdailyreward"));

    // Five days away and one more must not move the calendar on: the next claim pays entry 0, not
    // a later one.
    comeBackAfter(5 * kSecondsPerDay);
    comeBackAfter(kSecondsPerDay);
    const int golds = game().golds;
    player.call("claimdailyreward");
    EXPECT_EQ(game().golds, golds + catalogue().dailyRewards[0].golds);
    EXPECT_EQ(game().dailyRewardLastRewardDay, 0);
}

TEST_F(Progress, EnergyKeepsItsPartlyGatheredUnitAndStopsAtTheLimit) {
    const int unit = catalogue().config.energyRequireTime;
    // Energy is already full here, so these five units of time must not be stored up and survive
    // the spending below.
    server.passTime(5 * unit);
    arrange([](Account account) {
        // The loop has no body because spendEnergy does the work and returns false once nothing is
        // left.
        while (account.spendEnergy()) {
        }
    });
    // One second short of the first unit. The drink then gives 5, and the missing second completes
    // the unit for 6, so a drink must not restart the filling.
    server.passTime(unit - 1);
    player.call("useenergydrink");
    EXPECT_EQ(energyOf(player), 5);
    server.passTime(1);
    EXPECT_EQ(energyOf(player), 6);

    // 6 and 5 would make 11, but the limit is 10, so spending one leaves 9.
    player.call("useenergydrink");
    arrange([](Account account) { account.spendEnergy(); });
    EXPECT_EQ(energyOf(player), 9);
    EXPECT_EQ(game().energyDrinks, catalogue().newPlayer.energyDrinks - 2);
}

TEST_F(Progress, AStepTokenCountsOnceWhileFreshAndATrophysStepsInTurn) {
    // The match gives the tokens something to count against, so a refusal below has a different
    // cause.
    playBot(1, 0);
    report(101, 0, 1);
    // In turn: the same token again, one that is an hour old, one for the second event before the
    // first is finished, and one for a mission that does not exist.
    report(101, 0, 1);
    report(101, 0, 2, kSecondsPerHour);
    report(101, 1, 3);
    report(999, 0, 4);

    EXPECT_EQ(mission(101).events[0].count, 1);
    EXPECT_EQ(mission(101).events[1].count, 0);
}

TEST_F(Progress, AMatchsStepsComeAsTokensOnceForEachSettledMatch) {
    int nonce = 0;
    const auto reportMany = [&](int count) {
        std::string tokens;
        // Each token gets a fresh nonce and the current time, so only the number of settled
        // matches can hold the count back.
        for (int token = 0; token < count; ++token)
            tokens += (tokens.empty() ? "" : "|") + MissionStepToken{101, 0, server.now(), ++nonce}.encode();
        player.call("checkmissionevent", {{"content", tokens}});
    };
    reportMany(40);
    EXPECT_EQ(mission(101).events[0].count, 0) << "no match was played";

    playBot(1, 0);
    playBot(2, 0);
    // Two matches allow two steps of this event, however many tokens come. The single token after
    // them finds nothing left to use.
    reportMany(40);
    EXPECT_EQ(mission(101).events[0].count, 2);
    reportMany(1);
    EXPECT_EQ(mission(101).events[0].count, 2);

    playBot(1, 0);
    // The third match would allow one more step, but it is an hour old by the time its token
    // arrives.
    server.passTime(kSecondsPerHour);
    reportMany(1);
    EXPECT_EQ(mission(101).events[0].count, 2) << "the match is long past";
}

TEST_F(Progress, TheDailyMissionPaysItsStepsThenItsChestAndIsRenewedUnderTheSameKey) {
    // Each event is a step short, and one match brings the last steps of all.
    arrange([](Account account) {
        for (auto& [index, event] : account.missions().missions[1].events)
            event.count = event.totalCount - 1;
    });
    playBot(0, 0);
    int nonce = 0;
    for (const auto& [index, event] : mission(1).events) {
        // Reports each last step twice. The second report must not push the count past its total.
        for (int i = 0; i <= 1; ++i)
            report(1, index, ++nonce);
        EXPECT_EQ(mission(1).events[index].count, event.totalCount);
        // Finishing the steps is not enough: the chest is refused until the prize of every step
        // has been claimed.
        EXPECT_TRUE(isRefused("claimmissioncomplete", {{"content", "1"}}));
        const platform::Form step{{"mission", "1"}, {"event", std::to_string(index)}};
        EXPECT_EQ(player.errorOf("claimmissioneventcomplete", step), "");
        EXPECT_TRUE(isRefused("claimmissioneventcomplete", step));
    }
    EXPECT_TRUE(player.call("claimmissioncomplete", {{"content", "1"}}).contains("chest"));
    EXPECT_TRUE(isRefused("claimmissioncomplete", {{"content", "1"}}));

    // The prizes were all claimed, so the renewal a day later must not pay them again.
    const int golds = game().golds;
    comeBackAfter(kSecondsPerDay);
    EXPECT_EQ(game().golds, golds);
    EXPECT_EQ(mission(1).completedEventCount(), 0);
    EXPECT_GT(mission(1).endTime, server.now());
}

TEST_F(Progress, AFinishedDailyStepThatWasNeverClaimedIsPaidAtTheDeadline) {
    arrange([](Account account) { account.missions().missions[1].events[0].count = 99; });
    // Worked out before time passes, because the renewed mission no longer shows what was
    // finished.
    const int owed = game().golds + mission(1).events[0].prize.golds;
    comeBackAfter(kSecondsPerDay);
    EXPECT_EQ(game().golds, owed);
}

} // namespace

} // namespace spotkick::test
