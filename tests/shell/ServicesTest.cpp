/*
 * Checks the shell's services in a running scene: how missions count, when a level-up is shown,
 * which pack the shop offers, who gets an interstitial and what links may do. A test on the
 * `Shell` fixture sets game data or facts, calls a service, lets frames pass and then looks at
 * what was reported or shown. For missions, `PretendMatch` supplies the facts and missions and
 * logs the steps that `MissionEventManager` credits. The services are reached through singletons
 * or static calls, so a change made early in a test still holds for its later lines. `LinkQuery`
 * needs no scene.
 */
#include "foundation/config/Config.h"
#include "foundation/model/DataProxy.h"
#include "foundation/ui/BaseScreen.h"
#include "foundation/ui/UiRoot.h"
#include "platform/links/ExternalLinks.h"
#include "shell/AdManager.h"
#include "shell/LevelManager.h"
#include "shell/LinkManager.h"
#include "shell/MissionEventManager.h"
#include "shell/ShopManager.h"
#include "tests/support/SceneTest.h"

namespace spotkick::test {
namespace {

using namespace model;
using namespace shell;
using testing::ElementsAre;

/// A match screen of which only the missions know.
struct PretendMatch : view::BaseScreen, MissionMatch {
    Facts missionFacts() const override { return facts; }
    std::vector<Mission>& matchMissions() override { return missions; }
    // Keeps the order of the calls, which `ElementsAre` checks along with their content.
    void addMissionMatchLog(int missionId, int eventIndex) override { log.emplace_back(missionId, eventIndex); }

    Facts facts;
    std::vector<Mission> missions;
    std::vector<std::pair<int, int>> log;
};

class Shell : public SceneTest {
protected:
    void SetUp() override { open("Wait"); }

    // The screen becomes a node under the screen container, so the scene owns it and the tests
    // hold a reference to it. It has to be shown before an event is checked, for that is how the
    // services come upon the match.
    static PretendMatch& startMatch() {
        auto& match = view::UiRoot::instance().screenContainer->addChild().add<PretendMatch>();
        match.show();
        return match;
    }
    // Starts from a copy of the first mission of that type in the game data, of which there must
    // be one, and replaces its id and steps. Whatever else the real mission holds stays as it is.
    static Mission missionOf(int id, MissionType type, const std::vector<MissionEventType>& steps) {
        Mission mission = *MissionEventManager::getMissionsByType(type).front();
        mission.id = id;
        mission.events.clear();
        // A total of nine leaves a step open after the one or two events that a test sends, so no
        // step is completed midway.
        for (int index = 0; index < std::ssize(steps); ++index)
            mission.events[index] = {.index = index, .type = steps[index], .totalCount = 9};
        return mission;
    }
};

TEST_F(Shell, ADailyMissionCountsEveryOpenStepAndATrophyOnlyItsFirst) {
    using enum MissionEventType;
    PretendMatch& match = startMatch();
    match.missions = {missionOf(1, MissionType::DailyMission, {Goal, Boost, Goal}),
                      missionOf(2, MissionType::Trophy, {Goal, Goal, Boost}),
                      missionOf(3, MissionType::Trophy, {Boost, Goal}),
                      missionOf(4, MissionType::DailyMission, {Goal})};
    // Mission 4 ends at this very second. Its one step is a Goal, yet the expected log has no
    // entry for it.
    match.missions[3].endTime = DataProxy::timeInSeconds();

    MissionEventManager::checkEvent(Goal);
    step();
    // The daily mission 1 is credited for both of its Goal steps, 0 and 2. Trophy 2 gets step 0
    // but not step 1, and trophy 3 gets nothing, because its first step still waits for a Boost.
    EXPECT_THAT(match.log, ElementsAre(std::pair(1, 0), std::pair(1, 2), std::pair(2, 0)));

    match.log.clear();
    // In a friendly, only a step marked for it can count. With that, step 1 of mission 3 is
    // credited although the Boost before it is still open, and missions 1 and 2 get nothing.
    match.facts.isFriendly = match.missions[2].events[1].friendlyAvailable = true;
    MissionEventManager::checkEvent(Goal);
    // Replaces the facts as a whole, so the match is no longer a friendly but a tutorial, in which
    // the Boost is credited to nobody. No frame passes between the two events, so the expected log
    // holds only if `checkEvent` reads the facts during the call.
    match.facts = {.isTutorial = true};
    MissionEventManager::checkEvent(Boost);
    step();
    EXPECT_THAT(match.log, ElementsAre(std::pair(3, 1)));
}

TEST_F(Shell, AStepCountsOnlyWhenItsConditionHolds) {
    using Kind = MissionConditionType;
    PretendMatch& match = startMatch();
    match.facts = {.ownGoals = 3, .rivalGoals = 1, .stadId = 21, .ballTargetSpots = 2, .lastSmiley = 4};
    // The goals are 3 to 1, so a difference of 2 is reached and 3 is not, and "two", which is no
    // number, does not hold. The distance is 1700 - 1000 = 700, which meets 700 but not 701.
    // `NoRivalGoal` fails because the rival has scored once.
    const std::tuple<Kind, const char*, bool> cases[] = {
        {Kind::ScoreDiff, "2", true},      {Kind::ScoreDiff, "3", false},      {Kind::ScoreDiff, "two", false},
        {Kind::CurrentStad, "21", true},   {Kind::PowerupType, "-1", false},   {Kind::BallBounce, "1", true},
        {Kind::Smiley, "4", true},         {Kind::NoRivalGoal, "", false},     {Kind::Duel, "", false},
        {Kind::GoalDistance, "700", true}, {Kind::GoalDistance, "701", false}, {Kind::GameItemType, "0", false}};
    for (const auto& [kind, number, counts] : cases) {
        // A new mission for each case, so that a count left by the case before cannot be mistaken
        // for this one's.
        match.missions = {missionOf(1, MissionType::DailyMission, {MissionEventType::Goal})};
        match.missions[0].events[0].conditions = {{kind, {number}}};
        MissionEventManager::checkEvent(MissionEventType::Goal, {.playerPosX = 1000, .goalPostX = 1700});
        EXPECT_EQ(match.missions[0].events[0].count, int{counts}) << enumName(kind) << " " << number;
    }
}

TEST_F(Shell, ALevelUpIsShownOnceAndNotOverAMatch) {
    std::vector<int> shown;
    // Drops the listeners connected so far, which leaves the one below as the only one to hear of
    // a level.
    LevelManager::instance().onLevelUpToShow.clear();
    LevelManager::instance().onLevelUpToShow.connect([&](int level) { shown.push_back(level); });
    const auto saveAt = [](int level) {
        ownTeam().level = level;
        DataProxy::instance().onGameStateSaved.emit();
    };
    saveAt(20);
    saveAt(20);
    // The type is set before the next save, since level 21 must be held back by a screen that
    // counts as a match.
    startMatch().screenType = view::ScreenType::Match;
    saveAt(21);

    EXPECT_THAT(shown, ElementsAre(20));
    const int last = static_cast<int>(DataProxy::gameData().levels.size()) - 1;
    // The last level has no next one to fill up towards, so its bar is full as soon as the level
    // is reached. Below that the bar runs between two levels: halfway from the fans of level 8 to
    // those of level 9 gives 0.5.
    EXPECT_EQ(getLevelBarValue(getRequiredFansForLevel(last), last), 1);
    EXPECT_NEAR(getLevelBarValue((getRequiredFansForLevel(8) + getRequiredFansForLevel(9)) / 2, 8), 0.5, 0.01);
}

TEST_F(Shell, TheSmallestPackThatCoversAnAmountIsOfferedAndADoubledPurchaseIsSentOnce) {
    const BaseOffer* smallest = ShopManager::getOfferByNearAmountByType(1, OfferType::Gold);
    ASSERT_TRUE(smallest);
    // A pack of exactly the wanted amount covers it. One more needs the next larger pack, so the
    // game data must have a second Gold pack, and an amount beyond the largest gives null.
    EXPECT_EQ(ShopManager::getOfferByNearAmountByType(smallest->amount, OfferType::Gold), smallest);
    EXPECT_GT(ShopManager::getOfferByNearAmountByType(smallest->amount + 1, OfferType::Gold)->amount, smallest->amount);
    EXPECT_FALSE(ShopManager::getOfferByNearAmountByType(2'000'000'000, OfferType::Gold));

    int purchases = 0;
    ShopManager::instance().onBuyProduct.connect([&](bool, const auto&, const auto*) { ++purchases; });
    ShopManager::instance().callBuyOffer(*smallest);
    // The second call comes in the same frame, before the first can have been answered, as from a
    // doubled tap.
    ShopManager::instance().callBuyOffer(*smallest);
    wait(1);
    EXPECT_EQ(purchases, 1);
}

TEST_F(Shell, AnInterstitialIsOnlyForPlayersPastTheirFirstMatchesWhoPayLittle) {
    const int matches = DataProxy::config().matchCountForAd;
    // Each of the first three rows breaks one condition: ads switched off, one match too few, a
    // segment that pays too much. Only the last row loads an ad, and it has to stay last, so that
    // no row expecting none follows a loaded one.
    const std::tuple<bool, int, CustomerSegment, bool> cases[] = {{false, matches, CustomerSegment::NonPayer, false},
                                                                  {true, matches - 1, CustomerSegment::NonPayer, false},
                                                                  {true, matches, CustomerSegment::Dolphin, false},
                                                                  {true, matches, CustomerSegment::Minnow, true}};
    for (const auto& [enabled, played, segment, loads] : cases) {
        Config::instance().adsEnabled = enabled;
        ownTeam().stats.matchCount = played;
        DataProxy::userState().shopState.customerSegment = segment;
        AdManager::instance().requestInterstitial();
        wait(1);
        EXPECT_EQ(AdManager::instance().isInterstitialLoaded(), loads);
    }
    // Shows the ad that the last row loaded. The tap throws if its close button does not come up.
    AdManager::instance().showInterstitial(AdManager::IfNotReady::Keep);
    tap("closeAdBtn");
    EXPECT_FALSE(isShown("HouseCard"));
}

TEST_F(Shell, APastedInvitationIsFollowedOnceAndAMailCodeIsNeverLogged) {
    const Owner listener;
    std::string logged;
    log::onLine().connect(listener, [&](log::Level, std::string_view line) { logged += line; });
    // The link stands between other words and a line break, so it has to be found within the
    // pasted text.
    const std::string message = "Come and play! " + LinkManager::createInviteLink() + "\nSee you";

    stage().input().paste(message);
    tap("Alert/okBtn");
    // The same text once more: the invitation has been followed, so no second alert may open.
    stage().input().paste(message);
    wait(1);
    EXPECT_FALSE(isShown("Alert"));

    LinkManager::instance().onDynamicLink("spotkick://open?emailVerifyCode=topsecret");
    EXPECT_THAT(logged, testing::Not(testing::HasSubstr("topsecret")));
    EXPECT_FALSE(platform::ExternalLinks::instance().open("file:///etc/passwd"));
}

TEST(LinkQuery, IsSplitAndUnescapedWhateverItHolds) {
    using Pair = std::pair<const std::string, std::string>;
    // The first `a` keeps "1 2", because its value ends at the second equals sign, and the later
    // `a` does not replace it. The empty part between the two ampersands adds no entry, `flag`
    // gets an empty value, and %zz stays as written because it is no hexadecimal code.
    EXPECT_THAT(LinkManager::getRequestParameters("?a=1%202=3&&flag&a=again&b=%zz"),
                ElementsAre(Pair("a", "1 2"), Pair("b", "%zz"), Pair("flag", "")));
}

} // namespace
} // namespace spotkick::test
