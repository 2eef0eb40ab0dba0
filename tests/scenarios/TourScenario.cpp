/*
 * Runs the guided tours as a player would, by tapping where the spotlight is, and checks at each
 * stop that the coach, his bubble and the skip button hide nothing that matters. A test marks a
 * tour as unseen with startWithout, brings about its occasion with meet, and lets followTour tap
 * to the end and count the spotlights. Whether a tour was completed is read from the log, which
 * the fixture collects from its construction on. The remaining tests cover skipped, held back,
 * failed and interrupted tours, and a player who meets them all in ordinary play.
 */
#include "foundation/config/UserSettings.h"
#include "foundation/text/Casing.h"
#include "foundation/text/LocalizationManager.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/UiRoot.h"
#include "match/view/MatchScreen.h"
#include "online/ServerConnector.h"
#include "screens/collection/chests/ChestSlotActions.h"
#include "screens/home/levels/LevelupPanel.h"
#include "shell/Tours.h"
#include "tests/support/Scenario.h"
#include "tutorial/tours/Focus.h"
#include "tutorial/tours/TutorialSequenceManager.h"

namespace spotkick::test {
namespace {

using namespace view;
using server::Account;
using shell::Tours;

constexpr const char* kLitArea = "spotlight/nextBtn";
// The least width and height a lit area must exceed to be tapped with ease.
constexpr float kFingertip = 60;

class TourScenario : public Scenario {
protected:
    // Listening starts before any game does, so hasCompleted can look back over the whole test.
    // The text is never cleared: a tour once completed stays so, even after a restart.
    TourScenario() {
        log::onLine().connect(reader, [this](log::Level, std::string_view line) { logged += line; });
    }

    /// Starts as a player who has seen every tour but this one.
    void startWithout(const std::string& id) {
        startGame();
        // Done after the start, while the tour still counts as seen, so that it cannot begin
        // before its occasion. The id must be in the list: erasing at a position that was not
        // found throws.
        std::string seen = UserSettings::instance().tutorialSequences();
        UserSettings::instance().store.set("tutorialsequences", seen.erase(seen.find(id), id.size()));
    }

    // Matches the log line of a tour that ended with isComplete True; a skipped tour therefore
    // does not count.
    bool hasCompleted(const std::string& id) const {
        return logged.find("sequenceFinish, id: " + id + ", isComplete: True") != logged.npos;
    }

    /// Taps wherever the spotlight is and watches any bag open, and gives the number of spotlights.
    int followTour() {
        // Remembered at each spotlight, so that the closing line is checked against a popup that
        // this tap has opened and not against one that was there before.
        const BasePopup* topPopupAtTap = nullptr;
        int spotlights = 0;
        const auto isBagOpening = [] { return BasePopup::getPopupByType(PopupType::Chest) != nullptr; };
        // A bag may still be opening when the tour is over, so the loop goes on until both have
        // ended.
        while (Tours::isRunning() || isBagOpening()) {
            // The closing line is told by what is missing: the bubble is there, but neither the
            // skip button nor a bag.
            const auto isClosing = [&] {
                return isShown("guide/talkBubble") && !isShown("skipTutorialBtn") && !isBagOpening();
            };
            // Waits for whichever comes first: a spotlight, a bag, the closing line or the end. If
            // none comes in time, the throw ends the test instead of letting it loop forever.
            if (!stepUntil([&] { return isShown(kLitArea) || isBagOpening() || isClosing() || !Tours::isRunning(); }))
                throw std::runtime_error("the tour is stuck");
            if (isClosing()) {
                // The closing line leaves in sight what the last tap has opened.
                if (const BasePopup* top = BasePopup::getLastPopup(); top && top != topPopupAtTap)
                    expectTheCoachToLeaveInSight(top->node());
                // The closing line goes away without a tap, so the loop just waits for it.
                EXPECT_TRUE(stepUntil([&] { return !isClosing(); }));
            } else if (isBagOpening()) {
                // The bag has a skip button of its own, and two at once would leave the player
                // guessing.
                EXPECT_FALSE(isShown("skipTutorialBtn")) << "beside the bag's own skip button";
                tapAt({});
                wait(0.5f);
            } else if (isShown(kLitArea)) {
                waitFor("talkBubble");
                // Lets the bubble and the spotlight come to rest, since the checks that follow
                // measure where they stand.
                wait(0.7f);
                expectAClearView();
                topPopupAtTap = BasePopup::getLastPopup();
                // Taps the glow's place on the stage rather than a named button, so a spotlight
                // drawn in the wrong place makes the tour fail.
                tapAt(waitFor("spotlight/glow").globalPosition());
                ++spotlights;
            }
        }
        settle();
        return spotlights;
    }

    void expectAClearView() {
        // The lit control is measured by the copy that the spotlight holds, as that is what the
        // player sees.
        const Rect lit = waitFor("spotlight/copyHolder").child(0).globalRect();
        const Vec2 tappable = waitFor(kLitArea).globalRect().size();
        // The shorter side decides: an area of 200 by 50 fails because 50 is below 60.
        EXPECT_GT(std::min(tappable.x, tappable.y), kFingertip) << textOf("speakTxt");
        // One unit of slack on each side absorbs rounding. Two opposite corners inside the window
        // are enough for the whole rectangle to be inside.
        const Rect window = stage().root().rect().grown(1);
        EXPECT_TRUE(window.contains(lit.min) && window.contains(lit.max)) << textOf("speakTxt");
        for (const char* part : {"guide/hero", "guide/talkBubble", "skipTutorialBtn"})
            EXPECT_TRUE(waitFor(part).globalRect().intersection(lit).empty()) << part << ": " << textOf("speakTxt");
        // What the view is there to show stays in sight while the coach talks about it.
        for (const char* subject : {"levelupPanel/levelStar/levelTxt"}) {
            // Most tours run without this subject, and waiting for something that is not shown
            // would hold up the test.
            if (!isShown(subject))
                continue;
            for (const char* part : {"guide/hero", "guide/talkBubble"}) {
                EXPECT_TRUE(waitFor(part).globalRect().intersection(waitFor(subject).globalRect()).empty())
                    << part << " hides " << subject << ": " << textOf("speakTxt");
            }
        }
        // Keeps the layout from making room by shrinking the coach until his text is hard to read.
        EXPECT_GT(waitFor("guide").scale().x, 0.7f) << textOf("speakTxt");
        // The bag's contents and price are what its steps are about.
        if (const BasePopup* bag = BasePopup::getPopupByType(PopupType::ChestSlotDetail))
            expectTheCoachToLeaveInSight(bag->node());
        // The skip button must leave controls, icons and texts free. The coach and his bubble must
        // leave the texts free, and in a popup the icons too.
        const Rect skip = waitFor("skipTutorialBtn").globalRect();
        for (const Node* below : controlsBelowTheTour()) {
            EXPECT_TRUE(below->globalRect().intersection(skip).empty())
                << "the skip button hides " << below->path() << ": " << textOf("speakTxt");
        }
        for (const Node* below : iconsBelowTheTour()) {
            EXPECT_TRUE(below->globalRect().intersection(skip).empty())
                << "the skip button hides the icon " << below->path() << ": " << textOf("speakTxt");
        }
        for (const Node* below : textsBelowTheTour()) {
            for (const char* part : {"guide/hero", "guide/talkBubble", "skipTutorialBtn"}) {
                EXPECT_TRUE(waitFor(part).globalRect().intersection(below->globalRect()).empty())
                    << part << " hides " << below->path() << ": " << textOf("speakTxt");
            }
        }
        // What a popup shows is in its pictures too, such as the player's crest on the profile.
        if (!UiRoot::instance().popups.empty()) {
            // The skip button is left out here because the loop over the icons above has already
            // checked it against them.
            for (const Node* below : iconsBelowTheTour()) {
                for (const char* part : {"guide/hero", "guide/talkBubble"}) {
                    EXPECT_TRUE(waitFor(part).globalRect().intersection(below->globalRect()).empty())
                        << part << " hides the icon " << below->path() << ": " << textOf("speakTxt");
                }
            }
        }
    }

    // Looks at the active texts of one view that are not empty. Unlike textsBelowTheTour it does
    // not ask tutorial::isReadable, so it is stricter about what the coach may cover.
    void expectTheCoachToLeaveInSight(const Node& view) {
        for (const Text* text : view.getAll<Text>()) {
            if (!text->node().activeInHierarchy() || text->text().empty())
                continue;
            for (const char* part : {"guide/hero", "guide/talkBubble"}) {
                EXPECT_TRUE(waitFor(part).globalRect().intersection(text->node().globalRect()).empty())
                    << part << " hides " << text->node().path() << ": " << textOf("speakTxt");
            }
        }
    }

    /// What a tap could reach, were it not for the tour, but for a list's rows, which a drag brings into sight.
    static std::vector<const Node*> controlsBelowTheTour() {
        std::vector<const Node*> found;
        for (const Node* layer : layersBelowTheTour())
            for (const Button* control : layer->getAll<Button>())
                if (isBelowTheTour(control->node()) && tutorial::isReadable(control->node()))
                    found.push_back(&control->node());
        return found;
    }

    /// What the player could read, were it not for the tour: the popup on top, or else the screen, and what lies over
    /// both. A list's rows come into sight by a drag.
    static std::vector<const Node*> textsBelowTheTour() {
        std::vector<const Node*> found;
        for (const Node* layer : layersBelowTheTour())
            for (const Text* text : layer->getAll<Text>())
                if (isBelowTheTour(text->node()) && tutorial::isReadable(text->node()) && !text->text().empty())
                    found.push_back(&text->node());
        return found;
    }

    /// Such as a counter's coin or a badge, but for a list's rows.
    static std::vector<const Node*> iconsBelowTheTour() {
        std::vector<const Node*> found;
        for (const Node* layer : layersBelowTheTour())
            for (const Image* image : layer->getAll<Image>())
                if (isBelowTheTour(image->node()) && tutorial::isReadable(image->node()) && tutorial::isIcon(*image))
                    found.push_back(&image->node());
        return found;
    }

    // The tour's own parts lie in the same layers. Without this test the bubble would be reported
    // for hiding its own text.
    static bool isBelowTheTour(const Node& shown) {
        return shown.activeInHierarchy() && !shown.getInParents<tutorial::TutorialSequenceManager>();
    }

    static std::vector<const Node*> layersBelowTheTour() {
        const UiRoot& ui = UiRoot::instance();
        // Behind a popup the screen is shaded.
        const Node* front = ui.popups.empty() ? ui.screenContainer.get() : &ui.popups.back()->node();
        // The popover and overlay layers count in either case, since they lie over both the screen
        // and the popups.
        return {front, ui.popoverContainer.get(), ui.overlayContainer.get()};
    }

    /// From the lobby to the moment at which the rewards have been counted.
    void finishMatch(int lead) {
        // The score may be set only once play has begun; until then there may be no match screen
        // at all.
        waitUntil([] { return MatchScreen::current() && MatchScreen::current()->match().isPlaying(); });
        game::Match& match = MatchScreen::current()->match();
        match.teamBScore = 1;
        // Team B has one goal, so a lead of 1 gives 2:1, 0 gives 1:1 and -1 gives 0:1. A lead
        // below -1 would make the score negative.
        match.teamAScore = 1 + lead;
        // Ends the match by its own clock, so that the result and the rewards come about in the
        // usual way.
        match.remainingTime = 0;
        waitFor("resultPanel/leaveBtn", 40);
        settle();
    }

    /// Claims the reward of the present level, and opens the first bag once the coach has shown how.
    void collectRewards() {
        if (model::DataProxy::gameState().isLevelRewardAvailable(model::ownTeam().level))
            net::backEnd().callClaimLevelReward(model::ownTeam().level);
        // Before the bag tour is completed the bag stays closed, because the tour needs it for its
        // own steps.
        if (hasCompleted("ChestOpenSequence"))
            ChestSlotActions::openNow("s0");
    }

    void returnHomeAfter(int matches) {
        // The number of matches played is what makes several tours due; they are looked for on the
        // main screen.
        editPlayer([matches](Account account) { account.team().stats.matchCount = matches; });
        openScreen(ScreenType::Main);
    }

    /// Does what makes a player meet that tour.
    void meet(const std::string& id) {
        if (id == "ChestOpenSequence") {
            // The new level is reached and its panel closed before the match, so that no level-up
            // covers the bag of the win.
            editPlayer([](Account account) { account.grant({.fans = account.catalogue().levels[1].fans}); });
            tap("levelupPanel/skipBtn");
            tap("buttons/playBtn");
            tap("Season/startBtn");
            finishMatch(1);
        } else if (id == "AvatarUpgradeSequence") {
            // The cards are there before the return home, so the upgrade is on offer when the main
            // screen opens.
            editPlayer([](Account account) {
                account.item(2).level = 1;
                account.addCards(2, 8);
                account.addCards(5, 2);
            });
            returnHomeAfter(3);
        } else if (id == "LevelRewardSequence") {
            editPlayer([](Account account) { account.grant({.fans = account.catalogue().levels[1].fans}); });
        } else if (id == "EnergyDrinkSequence") {
            editPlayer([](Account account) {
                // Spends until the account refuses, which leaves no energy whatever the player
                // began with.
                while (account.spendEnergy()) {
                }
            });
            openPopup(PopupType::NoEnergy);
        } else if (id == "PowerupSequence") {
            editPlayer([](Account account) {
                account.game().unlockedFeatures.LargeGoalPost = true;
                account.game().powerups[model::PowerupType::LargeGoalPost].amount = 2;
            });
            returnHomeAfter(7);
        } else {
            // The 0 is for OnlinePlaySequence, the one tour of kTours not named in this function:
            // it is due before any match.
            returnHomeAfter(id == "ShopSequence" ? 8 : id == "UserProfileSequence" ? 4 : 0);
        }
        // Whichever branch was taken, the tour must now start by itself.
        ASSERT_TRUE(stepUntil(Tours::isRunning));
    }

private:
    const Owner reader;
    std::string logged;
};

// A tour together with the number of spotlights a player taps on the way to its closing line.
// Adding or removing a step means changing the number in kTours.
struct Tour {
    const char* id;
    int spotlights;
};

// Runs each of the 8 tours at 3 window widths, which makes 24 cases.
class EveryTour : public TourScenario, public testing::WithParamInterface<std::tuple<Tour, int>> {};

TEST_P(EveryTour, ReachesItsClosingLineByTapsOnTheSpotlight) {
    const auto [tour, windowWidth] = GetParam();
    // The longest of the languages, so that the coach's bubble and the screen's texts are at their largest.
    options.language = "spanish";
    startWithout(tour.id);
    // The window is resized before the tour begins, so that its layout is made for this width from
    // the first step.
    stage().setWindowSize({static_cast<float>(windowWidth), 720});
    meet(tour.id);

    EXPECT_EQ(followTour(), tour.spotlights);
    EXPECT_TRUE(hasCompleted(tour.id));
    // A dimming left behind would cover the screen after the tour.
    EXPECT_FALSE(isShown("dimImg"));
}

constexpr Tour kTours[] = {{"ChestOpenSequence", 5},   {"AvatarUpgradeSequence", 5}, {"OnlinePlaySequence", 2},
                           {"UserProfileSequence", 3}, {"ShopSequence", 4},          {"LevelRewardSequence", 3},
                           {"EnergyDrinkSequence", 1}, {"PowerupSequence", 3}};

INSTANTIATE_TEST_SUITE_P(Tours, EveryTour,
                         testing::Combine(testing::ValuesIn(kTours), testing::Values(960, 1280, 1680)),
                         [](const auto& info) {
                             // Gives names such as ShopSequence1280. A test's name must be unique
                             // and may hold no spaces or dashes.
                             return std::get<Tour>(info.param).id + std::to_string(std::get<int>(info.param));
                         });

TEST_F(TourScenario, APlayerWhoSimplyPlaysOnMeetsEveryTour) {
    forgetTours();
    startGame();
    // A tour that the level-up panel or a popup held back starts once they have gone.
    const auto followToursAndCloseTheRest = [this] {
        // The first round closes the panel or popup that held a tour back, and the second follows
        // the tour that starts then.
        for (int round = 0; round < 2; ++round) {
            settle();
            followTour();
            if (isShown("levelupPanel"))
                tap("levelupPanel/skipBtn");
            BasePopup::removeAll();
        }
    };
    followTour();
    // Eleven matches with wins, draws and defeats, which takes the count past the 8 that meet uses
    // for ShopSequence.
    for (const int lead : {1, 1, 1, -1, 0, -1, -1, 1, -1, -1, 0}) {
        finishMatch(lead);
        followToursAndCloseTheRest();
        // A tour on the result panel may have left the match already, so the button is tapped only
        // if the match is still there.
        if (BaseScreen::isCurrent(ScreenType::Match))
            tap("resultPanel/leaveBtn");
        followToursAndCloseTheRest();
        collectRewards();
        followToursAndCloseTheRest();
        openScreen(ScreenType::Season);
        tap("Season/startBtn");
        // With energy left, the tap has led to the next match. Without it, the tour of the
        // NoEnergy popup has to be followed first, and then start is tapped again.
        if (!BasePopup::getPopupByType(PopupType::NoEnergy))
            continue;
        followTour();
        tap("Season/startBtn");
    }

    for (const Tour& tour : kTours)
        EXPECT_TRUE(hasCompleted(tour.id)) << tour.id;
}

TEST_F(TourScenario, ASkippedTourLeavesTheScreenUsableAndDoesNotComeBack) {
    startWithout("OnlinePlaySequence");
    meet("OnlinePlaySequence");
    waitFor(kLitArea);
    // While the tour runs, controls outside the spotlight are out of reach; after the skip the
    // same button must answer again.
    EXPECT_FALSE(canTouch("buttons/shopBtn"));
    tap("skipTutorialBtn");
    tap("yesBtn");

    EXPECT_TRUE(canTouch("buttons/shopBtn"));
    EXPECT_FALSE(hasCompleted("OnlinePlaySequence"));
    // The skip is not logged as a completion, yet it must be remembered across a restart.
    startGame();
    EXPECT_FALSE(Tours::isRunning());
}

TEST_F(TourScenario, TheSkipButtonSpeaksTheLanguageChosenMeanwhile) {
    startWithout("OnlinePlaySequence");
    // The language changes after the game has started, so a button that kept its first text would
    // still speak the old one.
    LocalizationManager::instance().changeLocalByTitle("Türkçe");
    meet("OnlinePlaySequence");
    waitFor(kLitArea);
    EXPECT_EQ(ToLower(textOf("skipTutorialBtn")), ToLower(Translate("SKIP_TOUR")));
    // Pins the translation itself; the line above would also pass if both sides were equally
    // wrong.
    EXPECT_EQ(Translate("SKIP_TOUR"), "Turu geç");
}

TEST_F(TourScenario, TheBagTourIsNotOfferedForABagOpenedMeanwhile) {
    startWithout("ChestOpenSequence");
    editPlayer([](Account account) { account.grant({.fans = account.catalogue().levels[1].fans}); });
    tap("levelupPanel/skipBtn");
    // The win brings the next level, whose panel holds the tour back meanwhile.
    editPlayer([](Account account) { account.team().fans = account.catalogue().levels[2].fans - 1; });
    tap("buttons/playBtn");
    tap("Season/startBtn");
    finishMatch(1);
    waitFor("levelupPanel/skipBtn");
    editPlayer([](Account account) {
        auto& slots = account.chests().slots;
        // The bag of the last match is looked up by its special key but erased by its own id. The
        // tour for it is still waiting behind the level-up panel.
        slots.erase(slots.find(model::ChestState::kLastMatchKey)->id);
    });
    tap("levelupPanel/skipBtn");
    // One more change from the server gives the game another occasion to start the tour, which it
    // must not take.
    editPlayer([](Account account) { ++account.game().golds; });
    wait(2);
    EXPECT_FALSE(Tours::isRunning());
    EXPECT_FALSE(isShown("talkBubble"));
}

/// The first win of a new player also brings a new level, whose panel covers the result panel and its bag.
class FirstWinTour : public TourScenario, public testing::WithParamInterface<bool> {};

TEST_P(FirstWinTour, TheBagTourRunsOnceTheLevelUpIsClosed) {
    // If true, the level reward tour is marked unseen too and claims the reward on the panel; if
    // false, the panel is just skipped. The bag tour must follow in both cases.
    const bool claimed = GetParam();
    startWithout("ChestOpenSequence");
    if (claimed) {
        std::string seen = UserSettings::instance().tutorialSequences();
        const std::string_view id = "LevelRewardSequence";
        UserSettings::instance().store.set("tutorialsequences", seen.erase(seen.find(id), id.size()));
    }
    // One fan short of the next level, so the win is sure to bring it.
    editPlayer([](Account account) { account.team().fans = account.catalogue().levels[1].fans - 1; });
    tap("buttons/playBtn");
    tap("Season/startBtn");
    finishMatch(1);
    waitFor("levelupPanel/skipBtn");
    if (claimed)
        EXPECT_EQ(followTour(), 3);
    else
        tap("levelupPanel/skipBtn");

    ASSERT_TRUE(stepUntil([] { return Tours::isRunning(); }, 5));
    EXPECT_EQ(followTour(), 5);
    EXPECT_TRUE(hasCompleted("ChestOpenSequence"));
}

INSTANTIATE_TEST_SUITE_P(SkippedOrClaimed, FirstWinTour, testing::Bool());

TEST_F(TourScenario, ANewcomerWhoHurriesOnIsStillShownTheBagOfTheFirstWin) {
    startWithout("ChestOpenSequence");
    // Takes the level-up out of the way beforehand, so that what delays the tour below is the
    // result panel alone.
    editPlayer([](Account account) { account.grant({.fans = account.catalogue().levels[1].fans}); });
    tap("levelupPanel/skipBtn");
    tap("buttons/playBtn");
    tap("Season/startBtn");
    waitUntil([] { return MatchScreen::current() && MatchScreen::current()->match().isPlaying(); });
    game::Match& match = MatchScreen::current()->match();
    match.teamAScore = 2;
    match.remainingTime = 0;
    waitFor("resultPanel", 40);
    // The next button is held back at first, so a player in a hurry cannot leave before the bag is
    // shown.
    EXPECT_FALSE(isShown("resultPanel/nextBtn"));

    ASSERT_TRUE(stepUntil([] { return isShown("resultPanel/nextBtn"); }, 30));
    ASSERT_FALSE(LevelupPanel::showing());
    ASSERT_TRUE(stepUntil([] { return Tours::isRunning(); }, 5));
    EXPECT_EQ(followTour(), 5);
    EXPECT_TRUE(hasCompleted("ChestOpenSequence"));
}

TEST_F(TourScenario, AFailedRequestEndsTheTourThatWaitsForIt) {
    startWithout("LevelRewardSequence");
    meet("LevelRewardSequence");
    tap(kLitArea);
    waitFor(kLitArea);
    // The first tap has been answered by a second spotlight. The server goes down just before that
    // one is tapped, so the request it sends must fail.
    server.stop();
    tap(kLitArea);

    waitUntil([] { return !Tours::isRunning(); });
    tap("okBtn");
    // With the alert closed, nothing of the tour may still block the screen.
    EXPECT_TRUE(canTouch("leaveBtn"));
}

TEST_F(TourScenario, AControlThatGoesAwayEndsTheTourAndItsOpenQuestion) {
    startWithout("OnlinePlaySequence");
    meet("OnlinePlaySequence");
    waitFor(kLitArea);
    tap("skipTutorialBtn");
    // Changes the screen while the question about skipping is open, which takes away the control
    // that the spotlight stood on.
    openScreen(ScreenType::Team);
    wait(1);

    // The tour logs this error as it gives up; it is required here, not merely put up with.
    expectError("focus item not found!!");
    EXPECT_FALSE(Tours::isRunning());
    EXPECT_TRUE(canTouch("backBtn"));
}

} // namespace
} // namespace spotkick::test
