/*
 * Plays matches through the game's own screens and compares three accounts of the same facts: the
 * text on the panels, the client's DataProxy and what saved() reads from the server. A scenario
 * arranges the account or the store's failure switch first, then kicks off, and judges rewards as
 * differences from values taken before the match. Popups lie over one another, so the order of
 * taps matters, and settle() or waitUntil() comes before checks on values that arrive from the
 * server.
 */
#include "foundation/text/TextFormat.h"
#include "foundation/text/Translate.h"
#include "match/view/MatchScreen.h"
#include "platform/wire/ServerResponseCodes.h"
#include "screens/home/levels/LevelupPanel.h"
#include "server/seasons/Seasons.h"
#include "tests/support/Scenario.h"
#include "tests/support/ScriptedPlayer.h"

#include <chrono>

namespace spotkick::test {
namespace {

using namespace view;
using model::DataProxy;
using model::ownTeam;
using server::Account;

using MatchScenario = Scenario;

TEST_F(MatchScenario, AWinPaysWhatItsPanelShowedAndItsChestAndLevelUpFollow) {
    startGame();
    // One fan short of the next level, so that the fans of a single win bring the level-up. Were
    // the threshold 100, the account would start at 99.
    editPlayer([](Account account) { account.team().fans = account.catalogue().levels[1].fans - 1; });
    // A copy by value, which keeps the old balances while DataProxy moves on to the new ones.
    const model::UserGameState before = DataProxy::gameState();
    const int energy = model::UserGameState::getEnergyAmount();

    kickOff();
    playToAWin();

    const int fans = saved([](Account account) { return account.team().fans; }) - before.teamInfo.fans;
    const int golds = saved([](Account account) { return account.game().golds; }) - before.golds;
    // Without this, a match that paid nothing would still agree with a panel showing "+ 0".
    EXPECT_GT(golds, 0);
    EXPECT_EQ(textOf("matchResultTxt"), TranslateUpper("YOU_WIN"));
    EXPECT_EQ(textOf("fanPrizeTxt"), "+ " + std::to_string(fans));
    EXPECT_EQ(textOf("resultPanel/goldTxt"), "+ " + std::to_string(golds));
    EXPECT_TRUE(isShown("panels/resultPanel/chestSlot"));
    EXPECT_EQ(model::UserGameState::getEnergyAmount(), energy - 1);

    // The level-up lies over the result panel and has to go before the leave button can be tapped.
    tap("levelupPanel/skipBtn");
    tap("resultPanel/leaveBtn");
    waitFor(ScreenType::Main);
    EXPECT_EQ(textOf("goldsTxt"), ToFormatedDigit(before.golds + golds));
    // The model counts levels from zero and the bar from one, so a stored 1 reads as 2.
    EXPECT_EQ(textOf("fanBar/levelTxt"), std::to_string(ownTeam().level + 1));
    EXPECT_TRUE(DataProxy::userState().seasonState.chestState.slots.contains("s0"));

    tap("buttons/playBtn");
    settle();
    EXPECT_EQ(textOf("userRankPanel/pointsTxt"), "3");
    tap("userRankPanel/rankingBtn");
    EXPECT_EQ(textOf("userItem/nameTxt"), ownTeam().name);
}

TEST_F(MatchScenario, AVideoDoublesTheGoldAndTheNextMatchStartsFromThePanel) {
    startGame();
    // With no gold to begin with, the balance after the match is exactly its reward. A reward of
    // 50 must then become 100, both on the panel and in the balance.
    editPlayer([](Account account) { account.game().golds = 0; });
    kickOff();
    playToAWin();
    const int golds = DataProxy::gameState().golds;
    tap("levelupPanel/skipBtn");

    tap("doubleGoldBtn");
    waitUntil([&] { return textOf("resultPanel/goldTxt") == "+ " + std::to_string(2 * golds); });
    settle();
    EXPECT_EQ(DataProxy::gameState().golds, 2 * golds);

    // Two quick presses must lead into one lobby. The match count stays at 1 because only the
    // first match has ended.
    doubleTap("resultPanel/nextBtn");
    waitFor("lobbyPanel");
    waitUntil([] { return match().isPlaying(); });
    EXPECT_EQ(ownTeam().stats.matchCount, 1);
}

TEST_F(MatchScenario, WhatTheServerCouldNotSaveIsToldSoAndPaysNothingUntilItCanWriteAgain) {
    startGame();
    editPlayer([](Account account) { account.game().diamonds = 500; });
    const model::UserGameState before = DataProxy::gameState();
    const int energy = model::UserGameState::getEnergyAmount();
    // A reference to the store's own flag, so that each assignment below acts on the running
    // server.
    std::atomic<bool>& full = server.server().backend().store().failsAsIfFull();

    // Set before kick-off, so that neither the start nor the result can be written and no energy
    // is lost. In the next scenario the start is saved first, and its energy has to be given back.
    full = true;
    kickOff();
    playToAWin();
    EXPECT_EQ(textOf("Alert/descTxt"), Translate("MATCH_NOT_SAVED"));
    EXPECT_EQ(textOf("resultPanel/goldTxt"), "+ 0");
    EXPECT_EQ(textOf("fanPrizeTxt"), "+ 0");
    EXPECT_FALSE(isShown("doubleGoldBtn"));
    tap("okBtn");
    tap("resultPanel/leaveBtn");
    waitFor(ScreenType::Main);

    tap("buttons/shopBtn");
    wait(1);
    waitFor("Scroll View").get<ScrollView>()->centreOn(waitFor("s_3_1"));
    tap("s_3_1");
    tap("diamBtn");
    EXPECT_EQ(textOf("Alert/descTxt"), Translate("SERVER_COULD_NOT_SAVE"));
    tap("okBtn");
    // A refused purchase must leave no half behind: neither gold added nor diamonds taken.
    EXPECT_EQ(saved([](Account account) { return account.game(); }).golds, before.golds);
    EXPECT_EQ(saved([](Account account) { return account.game().diamonds; }), 500);
    EXPECT_EQ(saved([](Account account) { return account.team().stats.matchCount; }), 0);
    EXPECT_EQ(model::UserGameState::getEnergyAmount(), energy);

    expectError("database or disk is full");
    full = false;
    tap("s_3_1");
    tap("diamBtn");
    settle();
    // 2500 is the gold of one purchase. A gain of 5000 would mean that the refused attempt had
    // been carried out later as well.
    EXPECT_EQ(saved([](Account account) { return account.game().golds; }), before.golds + 2500);
}

TEST_F(MatchScenario, AMatchWhoseResultCouldNotBeSavedGivesItsEnergyBackOnceTheStoreCanWrite) {
    startGame();
    const int energy = model::UserGameState::getEnergyAmount();
    std::atomic<bool>& full = server.server().backend().store().failsAsIfFull();

    kickOff();
    // Lets the start be saved, with its energy taken, before the store begins to fail.
    settle();
    EXPECT_EQ(model::UserGameState::getEnergyAmount(), energy - 1);
    full = true;
    playToAWin();
    EXPECT_EQ(textOf("Alert/descTxt"), Translate("MATCH_NOT_SAVED"));
    tap("okBtn");
    expectError("database or disk is full");

    full = false;
    // The server tries again each second of its own clock.
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
         model::UserGameState::getEnergyAmount() < energy && std::chrono::steady_clock::now() < end;)
        wait(0.1f);
    // The loop above also ends after three real seconds without a refund, so it is here that a
    // missing one fails.
    EXPECT_EQ(model::UserGameState::getEnergyAmount(), energy);
    EXPECT_EQ(saved([](Account account) { return account.team().stats.matchCount; }), 0);
}

TEST_F(MatchScenario, LeavingTheLobbyCostsNothingAndLeavingAMatchIsALoss) {
    startGame();
    const int energy = model::UserGameState::getEnergyAmount();
    tap("buttons/playBtn");
    tap("Season/startBtn");
    tap("lobbyPanel/leaveBtn");
    waitFor(ScreenType::Main);
    // A charge still on its way would be missed if the energy were compared at once.
    settle();
    EXPECT_EQ(model::UserGameState::getEnergyAmount(), energy);

    kickOff();
    tap("hud/leaveBtn");
    tap("Alert/yesBtn");
    waitFor(ScreenType::Main);
    waitUntil([] { return ownTeam().stats.loses == 1; });
    EXPECT_EQ(model::UserGameState::getEnergyAmount(), energy - 1);
}

TEST_F(MatchScenario, HoursBetweenMatchesLeaveTheClocksTogetherAndNoCallRefusedForLateness) {
    // Declared before the listener, whose callback writes to it, so that it is destroyed after it.
    std::vector<std::string> late;
    const Owner listener;
    // Connected before the game starts, so that the calls made during the start are watched too.
    log::onLine().connect(listener, [&late](log::Level, std::string_view line) {
        if (line.find(platform::ServerResponseCodes::DeadlinePassed) != std::string_view::npos)
            late.emplace_back(line);
    });
    startGame();
    for (int played = 0; played < 3; ++played) {
        settle();
        BasePopup::removeAll();
        if (LevelupPanel::showing())
            tap("levelupPanel/skipBtn");
        kickOff();
        playToAWin();
        // It asks the server for the friends' news as it opens.
        openScreen(ScreenType::Friends);
        openScreen(ScreenType::Main);
        passTime(3600);
        // The hours follow one another without a restart, so an error left by one jump would still
        // be there at the next.
        EXPECT_NEAR(DataProxy::clock().timeInSeconds(), server.now(), 1) << "after match " << played + 1;
    }
    settle();
    EXPECT_THAT(late, testing::IsEmpty());
}

TEST_F(MatchScenario, TheLeaderOfABoardClaimsItsPrizeAtTheSeasonsEndAndGoesUp) {
    startGame();
    kickOff();
    playToAWin();
    // Sixty wins go straight into the account on the server, which puts it at the head of the
    // board without playing them.
    withAccount(uid(), [](Account account) {
        for (int win = 0; win < 60; ++win)
            addSeasonMatch(account, model::MatchOutcome::Win);
    });
    openScreen(ScreenType::Main);

    passTime(8 * 24 * 3600);
    // Started afresh after the eight days, so that the game opens on a season that has already
    // ended.
    startGame();
    BasePopup::removeAll();
    tap("buttons/playBtn");
    // Only the place is checked, whatever number follows the slash.
    EXPECT_THAT(textOf("SeasonReward/rankTxt"), testing::StartsWith("#1/"));
    tap("SeasonReward/claimBtn");
    waitFor(PopupType::Chest);
    settle();

    EXPECT_TRUE(DataProxy::userState().seasonState.lastUserSeasonRecord.isClaimed);
    EXPECT_EQ(DataProxy::userState().seasonState.userSeason.level, 1);
}

} // namespace
} // namespace spotkick::test
