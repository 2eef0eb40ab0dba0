/*
 * Takes a single player through the home screens: levels, missions, the daily calendar, energy,
 * reward videos and settings. The scenarios prepare the account on the server with editPlayer, tap
 * through the screens as a player would, and compare the balance before and after. Many claims are
 * tapped twice in quick succession, and the exact sums then show that the reward was paid once.
 * Reward popups have to be put away in the order in which they appear, which is the work of see.
 */
#include "foundation/config/UserSettings.h"
#include "foundation/text/TimeFormat.h"
#include "foundation/text/Translate.h"
#include "screens/collection/chests/ChestSlotDetailPopup.h"
#include "screens/home/levels/LevelupPanel.h"
#include "screens/home/missions/MissionRewards.h"
#include "screens/home/video/WatchVideoPopup.h"
#include "server/functions/Call.h"
#include "server/matches/MatchSettlement.h"
#include "shell/MissionEventManager.h"
#include "tests/support/Scenario.h"

namespace spotkick::test {

using namespace model;
using namespace view;
using server::Account;

class HomeScenario : public Scenario {
protected:
    void SetUp() override { startGame(); }

    // Refers to the live state, which changes as rewards come in. A scenario that compares with an
    // earlier moment has to copy what it needs first.
    static const UserGameState& player() { return DataProxy::gameState(); }
    static bool isOpen(PopupType type) { return BasePopup::getPopupByType(type) != nullptr; }

    // Applies a 2:0 win straight to the account, with its rewards but without playing.
    void winAMatch() {
        editPlayer([](Account account) { applyMatchResult(account, {MatchOutcome::Win, {2, 0}, "room", "Rival"}); });
    }
    /// Waits for a popup that shows a reward, and puts it away.
    void see(PopupType type) {
        waitFor(type);
        settle();
        BasePopup::getPopupByType(type)->remove();
    }
    // Energy is worked out from the time since filling began, so a start at this very moment means
    // none at all.
    void runOutOfEnergy() {
        editPlayer([](Account account) { account.game().energyFillStartTime = account.call().now(); });
        openPopup(PopupType::NoEnergy);
    }
    // Leaves the video alone until it closes by itself. Tapping the close button instead would
    // give up the reward.
    void watchToTheEnd() {
        waitFor("closeAdBtn");
        ASSERT_TRUE(stepUntil([] { return !isOpen(PopupType::WatchVideo); }));
        settle();
    }
};

TEST_F(HomeScenario, ANewLevelLeadsToTheRoadWhereItsRewardsArePaidOnce) {
    // The levels count from 0, so index 3 is level 4, and its fans are just enough to reach it.
    editPlayer([](Account account) { account.grant({.fans = account.catalogue().levels[3].fans}); });
    ASSERT_NE(LevelupPanel::showing(), nullptr);
    EXPECT_EQ(textOf("levelupPanel/levelTxt"), "4");
    EXPECT_EQ(textOf("unlockTxt"), Translate("DAILYREWARD"));
    tap("rewardBtn");
    wait(1);

    const int golds = player().golds;
    doubleTap("item3/claimBtn");
    waitFor("featurePanel");
    // The two popups queue: the reward may not open until the unlock has been put away.
    EXPECT_FALSE(isOpen(PopupType::ResourceReward));
    see(PopupType::Unlock);
    see(PopupType::ResourceReward);
    EXPECT_EQ(player().golds, golds + DataProxy::gameData().levels[3].prize.golds);
    EXPECT_TRUE(isShown("item3/checkImg"));

    // Reaching level 4 leaves the rewards of earlier levels to be claimed, and each has its own
    // button.
    tap("item1/claimBtn");
    see(PopupType::Chest);
    EXPECT_FALSE(isShown("item1/claimBtn"));
}

TEST_F(HomeScenario, AMatchPlayedAdvancesTheDailyMissionAndItsLevelUpLeadsToTheRoad) {
    // One fan short of level 4, so whatever fans the win brings are enough to level up.
    editPlayer([](Account account) { account.team().fans = account.catalogue().levels[3].fans - 1; });
    // Adds up the counts of all the mission's steps, because the scenario does not care which of
    // them the match advances.
    const auto played = [id = dailyMission()->id](Account account) {
        int count = 0;
        for (const auto& [index, step] : account.missions().missions[id].events)
            count += step.count;
        return count;
    };
    const int before = saved(played);

    kickOff();
    playToAWin();
    EXPECT_GT(saved(played), before);
    ASSERT_NE(LevelupPanel::showing(), nullptr);
    EXPECT_EQ(textOf("levelupPanel/levelTxt"), "4");
    tap("rewardBtn");
    wait(1);

    const int golds = player().golds;
    tap("item3/claimBtn");
    see(PopupType::Unlock);
    see(PopupType::ResourceReward);
    EXPECT_EQ(player().golds, golds + DataProxy::gameData().levels[3].prize.golds);
    EXPECT_TRUE(isShown("item3/checkImg"));
}

TEST_F(HomeScenario, TheDailyMissionPaysEachStepAndThenItsChest) {
    // Each step is filled up to its total on the server, so all three can be claimed at once and
    // the badge reads 3.
    for (const MissionEvent& step : dailyMission()->events.values())
        editPlayer([&step, id = dailyMission()->id](Account account) {
            account.missions().missions[id].events[step.index].count = step.totalCount;
        });
    tap("trophyBtn");
    EXPECT_EQ(textOf("dailyNotif"), "3");
    tap("dailyBtn");

    const int golds = player().golds;
    for (const std::string step : {"step0", "step1", "step2"}) {
        // The final chest must not light up while a step is still unclaimed.
        EXPECT_FALSE(isShown("glowImg"));
        doubleTap(step + "/claimBtn");
        see(PopupType::ResourceReward);
        EXPECT_TRUE(isShown(step + "/tickGreenImg"));
    }
    // The sum holds the first step's gold once. A second payment for the double tap, or gold from
    // the other two steps, would break it.
    EXPECT_EQ(player().golds, golds + dailyMission()->events.find(0)->prize.golds);

    tap("grandRewardClaimBtn");
    see(PopupType::Chest);
    EXPECT_EQ(textOf("grandPanel/statTxt"), "COMPLETED");
    tap("leaveBtn");
    EXPECT_FALSE(isShown("dailyNotif"));
}

TEST_F(HomeScenario, AClaimedTrophyMovesOnAndARefusedOneStays) {
    // The mission's id, which is also part of the name of its row, trophy105.
    constexpr int kBooster = 105;
    // Looks the step up again at each call, and writing through the result changes the state on
    // this device.
    const auto step = [](int index) { return UserGameState::getMissionStateById(kBooster)->events.find(index); };
    for (int boost = 0; boost < step(0)->totalCount; ++boost) {
        shell::MissionEventManager::checkEvent(MissionEventType::Boost);
        settle();
    }
    // Boosts happen in matches, whose steps the server takes from their logs, not from tokens as here.
    editPlayer([&](server::Account account) {
        // Has to be a reference, since a copy would leave the account as it was.
        auto& boosts = account.missions().missions[kBooster].events[0];
        boosts.count = boosts.totalCount;
    });
    tap("trophyBtn");
    tap("trophyNotif");
    wait(1);
    tap("trophy105/claimBtn");
    see(PopupType::ResourceReward);
    // Compared with the prize alone, so this relies on a new player having no fans yet.
    EXPECT_EQ(ownTeam().fans, step(0)->prize.fans);
    EXPECT_FALSE(isShown("trophy105/claimBtn"));
    // The fans just paid may bring a new level, whose panel has to go before the next taps.
    if (LevelupPanel::showing())
        tap("skipBtn");

    // Complete on this device only, so the server refuses.
    tap("leaveBtn");
    step(1)->count = step(1)->totalCount;
    tap("trophyBtn");
    wait(1);
    tap("trophy105/claimBtn");
    see(PopupType::Alert);
    // After the refusal the step must be open again and its button usable, not stuck in a claimed
    // state.
    EXPECT_FALSE(step(1)->isFinished);
    EXPECT_TRUE(canTouch("trophy105/claimBtn"));
}

TEST_F(HomeScenario, TheCalendarOpensWithItsLevelAndPaysOnceADay) {
    tap("trophyBtn");
    tap("calendarBtn");
    EXPECT_EQ(textOf("descTxt"), "Daily reward unlocks at level 4.");
    tap("okBtn");

    editPlayer([](Account account) { account.grant({.fans = account.catalogue().levels[3].fans}); });
    tap("rewardBtn");
    wait(1);
    tap("item3/claimBtn");
    see(PopupType::Unlock);
    see(PopupType::ResourceReward);
    tap("leaveBtn");

    // A copy, because both balances are compared two claims later.
    const UserGameState before = player();
    tap("calendarBtn");
    doubleTap("day1/claimBtn");
    see(PopupType::ResourceReward);
    EXPECT_TRUE(isShown("day1/prevDayImg"));
    // The plain name matches a claim button on any day, so none may be left until tomorrow.
    EXPECT_FALSE(isShown("claimBtn"));

    passTime(kSecondsPerDay);
    // The calendar is loaded afresh after the day has passed, and day 2 can then be claimed.
    startGame();
    tap("day2/claimBtn");
    see(PopupType::ResourceReward);
    // Day 1 is entry 0 and pays the gold, day 2 is entry 1 and pays the diamonds. Each balance
    // therefore checks one day.
    EXPECT_EQ(player().golds, before.golds + DataProxy::gameData().dailyRewards[0].golds);
    EXPECT_EQ(player().diamonds, before.diamonds + DataProxy::gameData().dailyRewards[1].diamonds);
}

TEST_F(HomeScenario, EnergyComesFromADrinkOrAPurchase) {
    const UserGameState before = player();
    runOutOfEnergy();
    doubleTap("btnContainer/drinkBtn");
    settle();
    EXPECT_EQ(UserGameState::getEnergyAmount(), DataProxy::config().energyAmountPerDrink);
    EXPECT_EQ(player().energyDrinks, before.energyDrinks - 1);
    EXPECT_FALSE(isOpen(PopupType::NoEnergy));

    runOutOfEnergy();
    doubleTap("btnContainer/buyBtn");
    settle();
    EXPECT_EQ(UserGameState::getEnergyAmount(), DataProxy::config().energyLimit);
    // A refill costs 20 diamonds. Had both taps counted, 40 would be gone.
    EXPECT_EQ(player().diamonds, before.diamonds - 20);
}

TEST_F(HomeScenario, AnEnergyVideoPaysOnlyWhenWatchedToTheEndAndThenStartsAMatch) {
    runOutOfEnergy();
    tap("watchBtn");
    // Closing the video early must pay nothing and must not bring the energy popup back.
    tap("closeAdBtn");
    settle();
    EXPECT_TRUE(BasePopup::popups().empty());
    EXPECT_EQ(UserGameState::getEnergyAmount(), 0);

    runOutOfEnergy();
    tap("watchBtn");
    watchToTheEnd();
    EXPECT_GT(UserGameState::getEnergyAmount(), 0);
    EXPECT_TRUE(BaseScreen::isCurrent(ScreenType::Match));
}

TEST_F(HomeScenario, AMatchStartedByAnEnergyVideoIsNotCoveredByTheChestDialog) {
    winAMatch();
    tap("levelupPanel/skipBtn");
    // Empties the energy without opening the popup, which here has to come from the play button
    // inside the chest dialog.
    editPlayer([](Account account) { account.game().energyFillStartTime = account.call().now(); });
    openChestSlot({});
    tap("slotsFullPanel/playBtn");
    tap("watchBtn");
    watchToTheEnd();
    EXPECT_TRUE(BaseScreen::isCurrent(ScreenType::Match));
    // The dialog was open underneath the video and must have gone by the time the match starts.
    EXPECT_TRUE(BasePopup::popups().empty());
}

TEST_F(HomeScenario, VideosWinAChestDoubleAMatchsGoldAndCutAChestsTimer) {
    tap("adWatchBtn");
    watchToTheEnd();
    see(PopupType::Chest);

    const int golds = player().golds;
    winAMatch();
    // The gold from the win itself. The video pays the same again: a win of 30 ends at 60 above
    // the start.
    const int won = player().golds - golds;
    watchVideo(VideoRewardType::DoubleGolds);
    watchToTheEnd();
    // Without this, a win that paid nothing would pass the doubling check as 0 = 0.
    EXPECT_GT(won, 0);
    EXPECT_EQ(player().golds, golds + 2 * won);

    ChestState& chests = DataProxy::userState().seasonState.chestState;
    // The win put a chest in the first slot. Its timer is set to an hour from now, and the video
    // takes a quarter of that off, leaving 45 minutes.
    editPlayer([](Account account) { account.chests().slots["s0"].openTime = account.call().now() + kSecondsPerHour; });
    const int opensAt = chests.slots["s0"].openTime;
    watchVideo(VideoRewardType::ChestAdTimeBoost, {{"slot", "s0"}});
    watchToTheEnd();
    EXPECT_EQ(chests.slots["s0"].openTime, opensAt - 15 * kSecondsPerMinute);
}

TEST_F(HomeScenario, TheLanguageAndTheSwitchesChangeAtOnceAndSurviveARestart) {
    tap("settingsBtn");
    tap("musicBtn");
    tap("langBtn");
    tap("turkish");
    // Choosing a language closes the list but leaves the settings open, already in the new
    // language.
    EXPECT_EQ(BasePopup::popups().size(), 1u);
    EXPECT_EQ(textOf("titleTxt"), "AYARLAR");
    EXPECT_EQ(textOf("playBtn"), "OYNA");

    // With no language given at the start, the restarted game has to take the one the player
    // saved.
    options.language.clear();
    startGame();
    EXPECT_EQ(textOf("playBtn"), "OYNA");
    tap("settingsBtn");
    // The music was switched off before the restart and the sound was not touched, so one switch
    // alone may have changed.
    EXPECT_TRUE(isShown("musicBtn/offImg") && isShown("sfxBtn/onImg"));
    tap("sfxBtn");
    EXPECT_FALSE(UserSettings::instance().soundOn());
}

} // namespace spotkick::test
