/*
 * Opens the home screens and their popups with prepared player data and checks what they show,
 * what they store and which links they open. Popups take up changed data in one of two ways here:
 * either the test emits onGameStateSaved and the open screen redraws, or it calls reopen(), which
 * clears the popups and opens a new one. Values that decide a result are set just before that
 * step, because some cases overwrite what the next one reads.
 */
#include "app/StartupManager.h"
#include "core/JsonRecord.h"
#include "foundation/config/Config.h"
#include "foundation/config/UserSettings.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/Translate.h"
#include "platform/links/ExternalLinks.h"
#include "screens/home/levels/LevelProgressPopup.h"
#include "screens/home/levels/LevelupPanel.h"
#include "tests/support/SceneTest.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace spotkick::test {

using namespace model;
using namespace view;

class HomeViews : public SceneTest {
protected:
    static void reopen(PopupType type) {
        BasePopup::removeAll();
        openPopup(type);
    }
};

TEST_F(HomeViews, ARatingDecidesWhereThePlayerGoesAndWhenThePromptReturns) {
    open("Rate");
    std::string opened;
    // Keeps just the latest address, so it is cleared before each case; otherwise a case that
    // opens nothing would see the link of the one before.
    platform::ExternalLinks::instance().onOpened.connect([&](const std::string& url) { opened = url; });
    DataProxy::config().ratePopupGameTime = 30;
    UserSettings& settings = UserSettings::instance();
    settings.saveTotalGameTime(70);
    const std::string store = Config::instance().androidMarketURL;
    const std::string survey = *Config::instance().feedbackLinks.find("english");

    // Total play time is 70 and the prompt interval 30, so an undecided player is asked again at
    // 100. A low rating confirmed with OK opens the survey and adds twice the stored time: 70 + 2
    // x 61 = 192. Four or five stars lead to the store even when the popup is just closed, and
    // push the next prompt to 100000. The last star tapped is the one that counts.
    const struct {
        std::vector<std::string> taps;
        std::string opened;
        int next;
    } cases[] = {{{"okBtn"}, "", 100},
                 {{"star3", "closeBtn"}, "", 100},
                 {{"star5", "star2", "okBtn"}, survey, 70 + 2 * 61},
                 {{"star4", "closeBtn"}, store, 100000},
                 {{"star5", "okBtn"}, store, 100000}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.taps));
        opened.clear();
        // Set anew for each case, since the popup overwrites it and the survey case calculates
        // with it.
        settings.saveNextRateTime(61);
        reopen(PopupType::Rate);
        for (const std::string& button : each.taps)
            tap(button);
        EXPECT_EQ(opened, each.opened);
        EXPECT_EQ(settings.nextRateTime(), each.next);
        EXPECT_TRUE(BasePopup::popups().empty());
    }
}

TEST_F(HomeViews, ABadgeCountsOnlyWhatCanBeDoneAndALockedPowerupIsNeitherShownNorPlayed) {
    open("Events");
    UserGameState& player = DataProxy::gameState();
    // The reward is available in both rounds, so the badge can differ only because of the unlock.
    ASSERT_TRUE(player.isDailyRewardAvailable());
    for (const bool unlocked : {false, true}) {
        player.unlockedFeatures.DailyReward = unlocked;
        player.unlockedFeatures.LargeGoalPost = unlocked;
        DataProxy::instance().onGameStateSaved.emit();
        step();
        EXPECT_EQ(isShown("calendarNotif"), unlocked);
        EXPECT_EQ(isShown("calendarBtn/lockImg"), !unlocked);
        // The same selection is saved in both rounds. While the powerup is locked, the slot must
        // come back as null although its name was stored.
        UserSettings::instance().savePowerups({"LargeGoalPost", "", ""});
        const PowerupData* slot = UserSettings::instance().powerups()[0];
        EXPECT_EQ(slot != nullptr, unlocked);
    }
}

TEST_F(HomeViews, SupportSendsThePlayersFiguresAsTheyAreAndEveryLinkShowsItsAddress) {
    open("Settings");
    TeamInfoData& team = ownTeam();
    team.level = 1;
    team.fans = 10;
    team.stats.matchCount = 5;
    // Without a club the report has to give the role as None, whatever role the player state still
    // holds.
    DataProxy::gameState().clubId.clear();
    tap("supportBtn");
    EXPECT_EQ(textOf("notifBar/txt"), Translate("MAIL_FALLBACK", Config::instance().supportMail));

    // Searches the test profile for the report file and keeps its last line, which is the report
    // just sent, as the file holds one JSON object per line.
    std::string line, last;
    for (const auto& file : std::filesystem::recursive_directory_iterator(profile.path()))
        if (file.path().filename() == "user-reports.jsonl")
            for (std::ifstream lines(file.path()); std::getline(lines, line);)
                last = line;
    const Json report = parseJson(last);
    // The figures are sent as strings, so they are compared with text and not with numbers.
    EXPECT_EQ(report["fields"]["level"], "1");
    EXPECT_EQ(report["fields"]["fans"], "10");
    EXPECT_EQ(report["fields"]["match_count"], "5");
    EXPECT_EQ(report["fields"]["club_role"], "None");

    // Both notices use the same bar, so the wait keeps the first one from being read in place of
    // the second.
    wait(5);
    tap("privacyBtn");
    EXPECT_EQ(textOf("notifBar/txt"), Translate("LINK_FALLBACK", Config::instance().privacyPolicyURL));
}

TEST_F(HomeViews, TheServersTagIsWhollyOnTheScreenInEveryWindowShape) {
    // The shapes run from 4:3 through 16:9 to 21:9. Their widths differ, so the width alone names
    // the failing case.
    for (const Vec2 window : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2520, 1080}}) {
        open("Main", "english", window);
        const Text& tag = *find("serverNameTxt")->get<Text>();
        const Rect screen = stage().root().globalRect();
        const Rect drawn = tag.node().globalRect();
        // The outline is drawn around the letters, beyond the label's own rectangle.
        const float outline = tag.style().outline * tag.style().fontSize;
        EXPECT_GE(drawn.min.y - screen.min.y, outline) << window.x;
        EXPECT_GE(screen.max.x - drawn.max.x, outline) << window.x;
        EXPECT_FALSE(tag.cutShort()) << window.x;
    }
}

TEST_F(HomeViews, TheFanBarReadsAsABarFromTheFirstFans) {
    open("Main");
    ownTeam().fans = 25;
    ownTeam().level = 1;
    DataProxy::instance().onGameStateSaved.emit();
    const Node& bar = waitFor("fanBar/bar");
    // The fill is a fraction of the width, so this is the length actually painted. It must be over
    // three times the bar's height even with just 25 fans.
    const float filled = bar.size().x * bar.get<Image>()->fill;
    EXPECT_GT(filled, 3 * bar.size().y) << "a round blob, not a bar";
}

TEST_F(HomeViews, TheTrackingPromptComesOnce) {
    open("Events");
    app::StartupManager::attControl();
    tap("allowBtn");
    // The prompt was answered above, so a second call must not bring it back.
    app::StartupManager::attControl();
    EXPECT_TRUE(BasePopup::popups().empty());
}

TEST_F(HomeViews, TrophiesNearestToAPrizeComeFirst) {
    open("Events");
    // By id from 101: the steps claimed, and the count of the next.
    const std::pair<int, int> progress[] = {{0, 0}, {3, 0}, {1, 0}, {2, 1}, {1, 9999}, {0, 0}};
    auto& missions = DataProxy::userState().missionState.missions;
    // Leaves the missions up to id 106, matching the six entries of the table.
    missions.eraseIf([](const auto& entry) { return entry.first > 106; });
    // id starts at 101 and moves on once per entry. Steps below the claimed index are finished,
    // and the step at that index gets the count: {2, 1} finishes steps 0 and 1 and puts 1 on step
    // 2.
    for (int id = 101; const auto& [claimed, count] : progress)
        for (auto& [index, step] : missions[id++].events) {
            step.isFinished = index < claimed;
            step.count = index == claimed ? count : 0;
        }

    tap("trophyBtn");
    std::vector<std::string> order;
    for (const Node* cell : waitFor("list/content").children())
        order.push_back(cell->name);
    // 105 leads with its count of 9999 and 102, with three steps claimed, comes last. 101 and 106
    // have equal progress and stay in the order of their ids.
    EXPECT_THAT(order,
                testing::ElementsAre("trophy105", "trophy104", "trophy103", "trophy101", "trophy106", "trophy102"));
}

TEST_F(HomeViews, TheMissionCountsDownInDaysThenInHoursAndMinutes) {
    open("DailyMission");
    // Days are rounded down, so 29 hours give 1 DAY. The spare 30 seconds in the third case are
    // dropped from the text and keep a slightly later reading on the same minute. A null text
    // stands for the closing message, which also covers an end already past.
    const std::pair<int, const char*> cases[] = {{29 * 3600, "Time left: 1 DAY"},
                                                 {50 * 3600, "Time left: 2 DAYS"},
                                                 {5 * 3600 + 7 * 60 + 30, "TIME LEFT: 05:07"},
                                                 {1, nullptr},
                                                 {-90000, nullptr}};
    for (const auto& [left, text] : cases) {
        UserGameState::getMissionStatesByType(MissionType::DailyMission)[0]->endTime =
            DataProxy::timeInSeconds() + left;
        reopen(PopupType::DailyMission);
        EXPECT_EQ(textOf("timeTxt"), text ? text : TranslateUpper("FINISHES_SOON"));
    }
}

TEST_F(HomeViews, TheRoadOpensOnThePlayersLevelAndDrawsOnlyWhatIsInView) {
    for (const Vec2 window : {Vec2{1024, 768}, Vec2{2520, 1080}}) {
        open("Events", "english", window);
        DataProxy::gameState().completedLevelIds.clear();
        for (const int level : {1, 3, 10, 29}) {
            ownTeam().level = level;
            reopen(PopupType::LevelProgress);
            wait(1.5f);
            // The cast is unchecked and relies on reopen() having left the level popup as the last
            // one.
            const auto& items = static_cast<LevelProgressPopup*>(BasePopup::getLastPopup())->allItems;
            EXPECT_TRUE(canTouch("item" + std::to_string(level) + "/claimBtn")) << level;
            // The first item must be inactive at each tested level, level 1 included, and no more
            // than seven items may be active at once.
            EXPECT_FALSE(items[0]->node().activeSelf());
            EXPECT_LE(std::ranges::count_if(items, [](auto* item) { return item->node().activeSelf(); }), 7);
        }
    }
}

TEST_F(HomeViews, ALevelThatHasNotBeenSavedYetOffersNoReward) {
    open("Events");
    // Opens the panel one level ahead of the stored team, as happens before the new level is
    // saved.
    LevelupPanel::open(ownTeam().level + 1);
    wait(2);
    EXPECT_FALSE(isShown("rewardBtn"));
    tap("continueBtn");
    EXPECT_EQ(LevelupPanel::showing(), nullptr);
    // The screen behind the panel has to be back at full opacity once the panel is gone.
    EXPECT_EQ(waitFor("screenContainer").child(0).opacity, 1);
}

TEST_F(HomeViews, TheWeekEndsWhereTheTableOfRewardsDoes) {
    open("DailyReward");
    EXPECT_TRUE(isShown("day8/prevDayImg") && isShown("day10/claimBtn") && isShown("day14/weekendBack"));
    // Cutting the table to ten rewards leaves the week that starts on day 8 with days 8, 9 and 10,
    // hence three cells.
    DataProxy::gameData().dailyRewards.resize(10);
    reopen(PopupType::DailyReward);
    EXPECT_EQ(waitFor("list/content").childCount(), 3);
}

TEST_F(HomeViews, HowToPlayPagesThroughSevenTips) {
    open("HowtoPlay");
    std::set<std::string> titles;
    // Eight readings for seven tips: the extra swipe shows that going past the last page brings no
    // further title.
    for (int swipe = 0; swipe < 8; ++swipe) {
        titles.insert(textOf("tipPanel/titleTxt"));
        drag("paging", {-300, 0});
        wait(0.6f);
    }
    EXPECT_EQ(titles.size(), 7u);
}

} // namespace spotkick::test
