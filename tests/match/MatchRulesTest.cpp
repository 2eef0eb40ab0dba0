/*
 * Checks the rules of a match by driving it as a player, a relay or the clock would, then reading
 * its state, its log and the screen. Tests that start with kickOff() play as team A against a bot
 * that stands still; those that start with join() play as team B and get goals and state changes
 * through the relay. Time advances only when a test steps or waits, so the waits are part of what
 * is checked. Several tests restart the match inside a loop to begin again from a clean score.
 */
#include "foundation/ui/BasePopup.h"
#include "match/powerups/BasePowerup.h"
#include "online/rooms/NetClientManager.h"
#include "tests/match/MatchTest.h"

namespace spotkick::test {
namespace {

using enum model::PowerupType;
using testing::EndsWith;
using testing::StartsWith;
using view::BaseScreen;
using view::ScreenType;

// Follows one goal through the log: entries are gathered during play and read after the match has
// ended.
TEST_F(MatchTest, AGoalIsLoggedAndTheSideThatConcededKicksOff) {
    kickOff();
    scoreAGoal();
    tap("emoji1");
    EXPECT_EQ(view::MatchScreen::current()->missionFacts().lastSmiley, 1);
    ASSERT_TRUE(stepUntil([] { return match().isPlaying(); }, 3));
    // An index is row + 30 * column, so 1069 is row 19 of column 35, in the half of team B, which
    // conceded.
    EXPECT_EQ(ball().currSpot->index, 1069);
    EXPECT_EQ(textOf("scoreBoardPanel/myScoreTxt"), "1");

    for (const int event : {0, 1, 0})
        match().addMissionMatchLog(99912, event);
    match().teamA->usePowerup(FireShoot);
    // Leaves less than one frame on the clock, so the next step ends the match and writes the
    // "over" entry.
    match().remainingTime = 0.01f;
    step();

    const auto& log = match().matchLog().entries();
    EXPECT_EQ(log.at("events"), R"({"0":"READY_TO_PLAY","1":"GOAL","2":"READY_TO_PLAY"})");
    EXPECT_EQ(log.at("powerups"), R"({"6":1})");
    EXPECT_THAT(log.at("missions"), testing::HasSubstr(R"("99912":{"0":2,"1":1})"));
    EXPECT_THAT(log.at("over"), StartsWith("1|0|"));
    EXPECT_THAT(log.at("over"), EndsWith("|0||0|True|" + model::ownTeam().userId + "||False|False"));
}

// The menu takes the place of the powerup panel after a goal, and sending an emoji swaps them
// back.
TEST_F(MatchTest, TheEmojiMenuHidesThePowerupsAndTheirKeysUntilAnEmojiIsSent) {
    kickOff();
    ASSERT_TRUE(isShown("powerup0Btn/keyHint"));
    scoreAGoal();
    EXPECT_TRUE(isShown("talkBubbleMenu"));
    EXPECT_FALSE(isShown("powerupPanel"));

    tap("emoji1");
    EXPECT_FALSE(isShown("talkBubbleMenu"));
    EXPECT_TRUE(isShown("powerup0Btn/keyHint"));
}

// The kick button tackles when the user is without the ball.
TEST_F(MatchTest, ATackleWinsTheBallAndProtectsItForAMoment) {
    kickOff();
    giveBall(rival(), {1000, 500}, {-1, 0});
    place(user(), {750, 500});
    user().lookAt(rival().position());
    tap("kickBtn");
    ASSERT_TRUE(user().hasBall());

    // Neither a capture request nor a shot may move the ball while the protection lasts; 0.6
    // seconds later it must have run out.
    match().teamA->onBallCaptureRequest(*ball().currSpot);
    user().shoot({user().rivalGoalSpot}, 1000, game::RivalIntersect::Ignore);
    EXPECT_TRUE(user().hasBall());
    wait(0.6f);
    EXPECT_FALSE(user().isInvulnerable());
}

// The rival stands on the line of the shot, between the user and the goal, and so ends up with an
// ordinary shot.
TEST_F(MatchTest, OnlyAFireShotPassesARivalInItsWay) {
    for (const bool onFire : {false, true}) {
        kickOff();
        place(rival(), {1450, 554});
        giveBall(user(), {1100, 554});
        if (onFire)
            match().teamA->usePowerup(FireShoot);
        tap("kickBtn");
        wait(1);
        EXPECT_EQ(rival().hasBall(), !onFire);
        EXPECT_EQ(match().teamAScore, onFire ? 1 : 0);
    }
}

// Half a second on W should cover half the speed, within 15 units, and the player must stop once
// the key is up.
TEST_F(MatchTest, KeysSteerBoostAndUsePowerups) {
    kickOff();
    const Vec2 from = user().position();
    stage().input().pressKey(Key::W);
    wait(0.5f);
    stage().input().releaseKey(Key::W);
    wait(0.1f);
    EXPECT_NEAR(user().position().y - from.y, user().speed() * 0.5f, 15);
    EXPECT_FALSE(user().isMoving());

    press(Key::Shift);
    // By the time the boost has refilled it has also ended, so the second press starts a new one.
    wait(user().boostRefillTime);
    EXPECT_FALSE(user().isBoosting());
    press(Key::Shift);
    press(Key::One);
    wait(0.1f);
    EXPECT_TRUE(user().isBoosting());
    EXPECT_TRUE(match().teamA->isUsing(LargeGoalPost));
    wait(user().boostDurationTime);
    EXPECT_FALSE(user().isBoosting());
}

// The stick belongs to the finger that pressed it: a drag begun elsewhere leaves it at home, and
// lifting the finger far away still clears its direction.
TEST_F(MatchTest, TheJoystickFollowsItsFingerAndLetsGoWhereverItLifts) {
    kickOff();
    game::Joystick& stick = *view::MatchScreen::current()->hud->inputController->joystick;
    const Vec2 home = stick.node().globalPosition();
    drag({400, 0}, {300, 0});
    EXPECT_EQ(stick.node().globalPosition(), home);

    stage().input().press(1, home);
    // The finger is 260 units out, but the knob goes only 120 from the stick's centre, while the
    // stick itself shifts 60 towards the finger.
    stage().input().move(1, home + Vec2{260, 0});
    step();
    EXPECT_NEAR(stick.knobPosition().x, 120, 0.1f);
    EXPECT_NEAR(stick.node().globalPosition().x - home.x, 60, 0.1f);

    stage().input().move(1, {400, 0});
    stage().input().release(1);
    step();
    EXPECT_EQ(stick.directionVec, Vec2{});
}

// index % 30 gives the row. Team B's goal spans rows 12 to 17 as standard, 11 to 18 when enlarged
// by team A and 13 to 16 when shrunk by team B.
TEST_F(MatchTest, GoalPowerupsResizeOneGoalAndExcludeEachOther) {
    kickOff();
    const auto rowsOfB = [] {
        const game::Spots& goal = pitch().getGoalSpots(*match().teamB);
        return std::pair(goal.front()->index % 30, goal.back()->index % 30);
    };
    match().teamA->usePowerup(LargeGoalPost);
    match().teamB->isAITeam = true;
    match().teamB->usePowerup(SmallGoalPost);
    // Still the large goal: the second goal powerup has no effect while the first one runs.
    EXPECT_EQ(rowsOfB(), std::pair(11, 18));

    ASSERT_TRUE(stepUntil([] { return !match().teamA->currentPowerup; }));
    EXPECT_EQ(rowsOfB(), std::pair(12, 17));
    // Row 11 of the last column was part of the large goal and must be ordinary again.
    EXPECT_FALSE(pitch().getPitchSpotByIndex(49 * 30 + 11).isGoal());

    // With the ball in the user's own goal the bot's small goal is refused; from the kick-off spot
    // it is accepted.
    ball().placeOn(*user().myGoalSpot);
    match().teamB->usePowerup(SmallGoalPost);
    EXPECT_EQ(match().teamB->currentPowerup, nullptr);
    ball().placeOnKickOffSpot();
    match().teamB->usePowerup(SmallGoalPost);
    EXPECT_EQ(rowsOfB(), std::pair(13, 16));
}

// Cuts a powerup short 0.2 seconds before its end by a change of state, which must undo its effect
// at once.
TEST_F(MatchTest, APowerupEndsOnceAndUndoesItsChange) {
    kickOff();
    for (const model::PowerupType type : enumValues<model::PowerupType>()) {
        match().teamA->usePowerup(type);
        wait(model::DataProxy::gameData().powerup(type)->levelData().time - 0.2f);
        match().changeMatchState(State::PLAYING);
        EXPECT_FALSE(match().timeStopped || rival().disableMoving || match().teamA->currentPowerup) << enumName(type);

        // Its timer would have fired now.
        match().teamA->usePowerup(ExtraTime);
        // The new powerup keeps the clock still. A timer left over from the ended one would fire
        // within the 1.5 seconds, stop it early and let the clock run.
        const float clock = match().remainingTime;
        wait(1.5f);
        EXPECT_EQ(match().remainingTime, clock) << enumName(type);
    }
}

// Team A starts 2 seconds after team B and so ends 2 seconds after it: 1 second past team B's end
// the clock still stands, 2.5 seconds past it the clock runs.
TEST_F(MatchTest, TheClockStandsUntilBothSidesExtraTimeHasEnded) {
    kickOff();
    const float clock = match().remainingTime;
    match().teamB->usePowerup(ExtraTime);
    wait(2);
    match().teamA->usePowerup(ExtraTime);
    ASSERT_TRUE(stepUntil([] { return !match().teamB->currentPowerup; }, 30));
    wait(1);
    EXPECT_EQ(match().remainingTime, clock);
    wait(1.5f);
    EXPECT_LT(match().remainingTime, clock);
}

TEST_F(MatchTest, AMatchThatBeganInTheBackgroundCountsOnlyItsOwnTimeAway) {
    // Lets the stage's time grow first, so that a return without a recorded departure would look
    // like a long absence if it were counted from zero.
    wait(20);
    ready(model::MatchType::FakeOnline);
    wait(1);
    stage().onPause.emit(false);
    EXPECT_TRUE(BaseScreen::isCurrent(ScreenType::Match));
}

// A user who is behind or level wins 3:0, while a lead stands as it is, here 3:1. The log gives
// team A's score first, and that is the rival here. Its last field is "True" only in the case
// where the user was behind.
TEST_F(MatchTest, ARivalWhoLeavesLoses) {
    const struct {
        int mine, rivals;
        const char *score, *noLoser;
    } cases[] = {{1, 2, "0|3|", "True"}, {2, 2, "0|3|", "False"}, {3, 1, "1|3|", "False"}};
    for (const auto& [mine, rivals, score, noLoser] : cases) {
        join();
        match().teamBScore = mine;
        match().teamAScore = rivals;
        match().onRivalLeave();
        EXPECT_THAT(match().matchLog().entries().at("over"), testing::AllOf(StartsWith(score), EndsWith(noLoser)));
    }
    // Play has not begun here, so the user simply returns to the season screen.
    ready(model::MatchType::Online);
    match().onRivalLeave();
    EXPECT_TRUE(BaseScreen::isCurrent(ScreenType::Season));
}

// Both devices show their own side on the left, so a target is turned about the centre: (100, 50)
// becomes (1920 - 100, 1080 - 50).
TEST_F(MatchTest, AJoinerMirrorsTargetsAndLeavesGoalsAndTheEndToTheHost) {
    join();
    relay().onAddSpot(100, 50);
    EXPECT_EQ(rival().targetPos, (Vec2{1820, 1030}));

    relay().onChangeBallOwner(rival().id);
    // The shot reaches the user's goal and the clock runs out, yet nothing is decided here until
    // the relay says so.
    relay().onShoot({user().myGoalSpot->index}, 1900, game::Player::kNobody);
    match().remainingTime = 1;
    wait(2);
    EXPECT_TRUE(match().isPlaying());
    EXPECT_EQ(match().teamAScore, 0);

    relay().onScore(true);
    relay().onChangeMatchState(State::OVER, 0);
    // A finished match must not be brought back into play by a late message.
    relay().onChangeMatchState(State::PLAYING, 50);
    EXPECT_TRUE(match().isOver());
    EXPECT_EQ(match().getMyRival().score(), 1);
}

// Sends 4000 random commands, one per frame, from a fixed seed so that a failure can be repeated.
TEST_F(MatchTest, NothingThatARivalSendsBreaksTheMatch) {
    Random random(5);
    // Seven in ten numbers lie around the pitch's 1500 spot indices, the rest anywhere in a 16-bit
    // range, so near misses and wild values both occur.
    const auto number = [&] { return random.chance(0.7f) ? random.range(0, 1500) : random.range(-32768, 32768); };
    // PLAYING has an entry of its own, which brings play back more often than the random state
    // alone would.
    const std::function<void()> commands[] = {
        [&] { relay().onAddSpot(number(), number()); },
        [&] { relay().onShoot(std::vector(random.range(0, 3), number()), number(), random.range(0, 3)); },
        [&] { relay().onChangeMatchState(static_cast<State>(random.range(0, 6)), random.range(0, 256)); },
        [&] { relay().onChangeMatchState(State::PLAYING, 50); },
        [&] { relay().onChangeBallOwner(random.range(0, 3)); },
        [&] { relay().onScore(random.chance(0.5f)); },
        [&] { relay().onTalk(random.range(0, 20)); },
        [&] { relay().onBallCaptureRequest(number()); },
        [&] { relay().onUsePowerup(static_cast<model::PowerupType>(random.range(0, 8))); },
        [&] { relay().onActivateBoost(random.chance(0.5f)); },
        [&] { relay().onUpdateBallTarget(ball().lastTargetSpot().index, random.range(0, 3), number()); },
        [&] { relay().onSlowConnection(); },
    };
    ready(model::MatchType::Online, {.avatarId = -5, .avatarLevel = -9, .stadId = 1});
    for (int i = 0; i < 4000; ++i) {
        random.pick(commands)();
        step();
        // About the distance from the centre to a corner of the screen. A position that is not a
        // number fails too, as it compares false.
        ASSERT_LT(distance(ball().position(), {960, 540}), 1100);
    }
}

// Nine bad readings are tolerated and the tenth ends the match, but one better reading starts the
// count again.
TEST_F(MatchTest, TenTerribleSecondsInARowOrALongAbsenceEndAnOnlineMatch) {
    join();
    const auto read = [](int rtt, int times) {
        while (times-- > 0)
            view::MatchScreen::current()->connMonitor->takeReading(rtt);
    };
    read(310, 3 + 9);
    read(150, 1);
    // Fits a mean of the last four readings: (3 * 310 + 150) / 4 = 270.
    EXPECT_EQ(match().averageRtt, 270);
    EXPECT_TRUE(net::NetClientManager::instance().badNetConnection);
    read(900, 9);
    ASSERT_TRUE(BaseScreen::isCurrent(ScreenType::Match));
    read(900, 1);
    EXPECT_TRUE(BaseScreen::isCurrent(ScreenType::Season));

    join();
    // The first absence of 7 seconds is forgiven; the second brings the total to 14 and ends the
    // match.
    for (const ScreenType screen : {ScreenType::Match, ScreenType::Season}) {
        stage().onPause.emit(true);
        stage().step(7);
        stage().onPause.emit(false);
        EXPECT_TRUE(BaseScreen::isCurrent(screen));
    }
}

// Without a goal a plain alert asks; with goals a popup shows the fans at stake, 12 times the
// season's fans per goal.
TEST_F(MatchTest, LeavingAsksFirstAndNamesTheFansOnceTheUserHasScored) {
    kickOff();
    tap("hud/leaveBtn");
    EXPECT_TRUE(view::BasePopup::getPopupByType(view::PopupType::Alert));
    tap("noBtn");

    match().teamAScore = 12;
    tap("hud/leaveBtn");
    const int seasonLevel = model::DataProxy::userState().seasonState.userSeason.level;
    EXPECT_EQ(textOf("LeaveMatch/fanTxt"),
              std::to_string(-12 * model::DataProxy::gameData().seasonRewards(seasonLevel).fanPerGoal));
    tap("LeaveMatch/leaveBtn");
    EXPECT_TRUE(BaseScreen::isCurrent(ScreenType::Main));
}

} // namespace
} // namespace spotkick::test
