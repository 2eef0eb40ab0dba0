/*
 * Plays the first-run tutorial, a match taught in lessons, by pressing the joystick and buttons as
 * a thumb would. The helpers wait for a lesson by its type, then steer until its step is over or
 * let a ScriptedPlayer play it through. Lessons come in a fixed order, so learnToTakeTheBall has
 * to run before a test can shoot. The tests follow the whole way into a first real match, a run by
 * the bot, a missed shot, the coach's transparency and skipping.
 */
#include "foundation/config/UserSettings.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/NotifBar.h"
#include "match/ai/BotTeamFactory.h"
#include "tests/support/Scenario.h"
#include "tests/support/ScriptedPlayer.h"
#include "tutorial/lessons/TutorialManager.h"

namespace spotkick::test {
namespace {

using namespace view;
using tutorial::TutorialManager;
using tutorial::TutorialStep;
using Lesson = tutorial::TutorialStepType;

// The pointer that holds the joystick. Press, move and release must use the same number, or the
// stick stays held.
constexpr int kThumb = 1;

class TutorialScenario : public Scenario {
protected:
    void firstRun() {
        forgetTutorial();
        launch();
        waitFor(ScreenType::Match);
    }

    // Null when the match has no tutorial manager, and also when that manager has no step running,
    // as between two lessons.
    static const TutorialStep* runningStep() {
        const auto managers = MatchScreen::current()->node().getAll<TutorialManager>();
        return managers.empty() ? nullptr : managers.front()->runningStep();
    }

    static bool isTeaching(Lesson lesson) { return runningStep() && runningStep()->type == lesson; }
    static game::Match& match() { return MatchScreen::current()->match(); }
    static game::Player& me() { return match().getMyTeam().player(); }

    /// Waits for a lesson and reads the coach's line.
    void begin(Lesson lesson) {
        ASSERT_TRUE(stepUntil([=] { return isTeaching(lesson); })) << static_cast<int>(lesson);
        wait(1.3f);
    }

    // Steers towards the target until the running step ends, so arrival is judged by the lesson
    // and not by distance. The direction is worked out anew at each step because the target, such
    // as the ball, may move.
    void runTo(const Node& target) {
        const Node& stick = waitFor("joystick");
        stage().input().press(kThumb, stick.globalPosition());
        EXPECT_TRUE(stepUntil([&] {
            const Vec2 way = (target.globalPosition() - me().node().globalPosition()).normalized();
            // The direction has length one, so the knob is pushed to the end of its travel however
            // near the target is.
            stage().input().move(kThumb, stick.toGlobal(way * game::Joystick::kKnobTravel));
            return !runningStep();
        }));
        stage().input().release(kThumb);
    }

    // Hands the controls to a ScriptedPlayer for one lesson. It is removed and the thumb lifted
    // afterwards, so that the next lesson starts with the stick free.
    void playThrough(Lesson lesson) {
        begin(lesson);
        Node& hands = MatchScreen::current()->node().addChild();
        hands.add<ScriptedPlayer>(7);
        EXPECT_TRUE(stepUntil([=] { return !isTeaching(lesson); }, 90)) << static_cast<int>(lesson);
        hands.destroy();
        stage().input().release(kThumb);
    }

    // Goes through the Joystick, Move and CaptureBall lessons and stops at Score, with the player
    // on the ball and the kick still to come.
    void learnToTakeTheBall() {
        begin(Lesson::Joystick);
        const Vec2 stick = waitFor("joystick").globalPosition();
        drag(stick, stick + Vec2{0, 100});
        begin(Lesson::Move);
        runTo(*runningStep()->indicator);
        begin(Lesson::CaptureBall);
        runTo(match().ball->node());
        begin(Lesson::Score);
    }
};

TEST_F(TutorialScenario, ANewPlayerIsTaughtByTouchAndLedIntoAFirstMatch) {
    forgetTours();
    firstRun();
    const double began = stage().time();
    learnToTakeTheBall();
    tap("kickBtn");
    for (const Lesson lesson : {Lesson::ScoreFree, Lesson::Tackle, Lesson::TackleRun})
        playThrough(lesson);
    begin(Lesson::Powerup);
    const Rect keyHint = waitFor("powerup0Btn/keyHint").globalRect();
    // The marks that point at the button must leave its key hint readable.
    for (const Image* mark : runningStep()->node().getAll<Image>())
        EXPECT_TRUE(mark->node().globalRect().intersection(keyHint).empty()) << mark->node().path();
    tap("powerup0Btn");
    wait(1);
    // Using the power-up is not the end of the lesson: a second later its effect must still be on
    // show.
    EXPECT_TRUE(isTeaching(Lesson::Powerup)) << "moved on while Bob was still frozen";
    begin(Lesson::Match);
    EXPECT_EQ(textOf("goalsTxt"), TranslateUpper("TUTO_GOALS", 0, 2));
    playThrough(Lesson::Match);
    begin(Lesson::Boost);
    // A notice raised in the middle of play must not cover the two controls that the lesson needs.
    showNotice("Score 5 goals");
    wait(1);
    for (const char* control : {"joystick", "boostBtn"})
        EXPECT_TRUE(waitFor("notifBar").globalRect().intersection(waitFor(control).globalRect()).empty()) << control;
    tap("boostBtn");
    begin(Lesson::TutorialEnd);
    EXPECT_EQ(textOf("goalsTxt"), TranslateUpper("TUTO_GOALS", 2, 3));
    playThrough(Lesson::TutorialEnd);

    waitFor("tutorialCompletePanel");
    // Measured on the stage's clock, the whole tutorial has to take less than 150 seconds.
    EXPECT_LT(stage().time() - began, 150);
    // Bots of level 1 must still be inclined to shoot once the tutorial is over.
    EXPECT_GT(game::BotTeamFactory::getAISettings(1).attShootWeight, 0);
    tap("tutorialCompletePanel/playBtn");
    waitFor(ScreenType::Main);
    // The tour takes over from the tutorial: one spotlight leads to the season screen and the next
    // to the lobby of a real match.
    tap("spotlight/nextBtn");
    waitFor(ScreenType::Season);
    tap("spotlight/nextBtn");
    waitFor("lobbyPanel");
    waitUntil([] { return match().isPlaying(); });
    EXPECT_FALSE(match().isTutorialMatch);
    EXPECT_FALSE(isShown("hero"));
}

TEST_F(TutorialScenario, WithTheBotAtTheControlsTheTutorialShowsEachLessonAndEnds) {
    options.settings.userAIMode = true;
    firstRun();
    waitFor("tutorialCompletePanel", 180);
}

TEST_F(TutorialScenario, AMissedShotComesBackToThePlayerWhoIsHeldStill) {
    firstRun();
    learnToTakeTheBall();
    // Turned to face along the y axis, the player shoots wide of the goal.
    me().lookAt(me().position() + Vec2{0, 1});
    wait(0.5f);
    tap("kickBtn");
    ASSERT_FALSE(me().hasBall());

    // No stick is touched here: the ball has to come back by itself. A second kick, after the
    // pause, must then complete the lesson.
    ASSERT_TRUE(stepUntil([] { return me().hasBall(); }));
    wait(2);
    tap("kickBtn");
    begin(Lesson::ScoreFree);
}

TEST_F(TutorialScenario, TheCoachTurnsSeeThroughWhileThePlayerIsBehindHim) {
    firstRun();
    begin(Lesson::Joystick);
    const Vec2 stick = waitFor("joystick").globalPosition();
    drag(stick, stick + Vec2{0, 100});
    begin(Lesson::Move);
    const Node& coach = waitFor("tutorialGuide");
    EXPECT_EQ(coach.opacity, 1);

    stage().input().press(kThumb, stick);
    // Pushes the stick from the player towards the coach, so that the player walks behind him.
    stage().input().move(kThumb, stick + (coach.globalPosition() - me().node().globalPosition()).normalized() * 100);
    EXPECT_TRUE(stepUntil([&] { return coach.opacity < 0.5f; }));
    stage().input().release(kThumb);

    // Walking on to the indicator takes the player out from behind the coach, who must be solid
    // again.
    runTo(*runningStep()->indicator);
    EXPECT_EQ(coach.opacity, 1);
}

TEST_F(TutorialScenario, WhoeverSkipsItIsNotBroughtBack) {
    firstRun();
    tap("hud/leaveBtn");
    tap("yesBtn");
    waitFor(ScreenType::Main);
    // Leaves time for a coach to turn up on the main screen, which must not happen after a skip.
    wait(5);
    EXPECT_FALSE(isShown("hero"));

    startGame();
    // The skip counts as having played the tutorial, and that must outlast a restart.
    EXPECT_TRUE(UserSettings::instance().tutorialPlayed());
}

} // namespace
} // namespace spotkick::test
