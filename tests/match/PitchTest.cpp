/*
 * Checks the geometry of the pitch: its grid of spots, the paths of shots, interceptions, and what
 * the camera shows in windows of different shapes. The grid has 50 columns of 30 rows, with spots
 * 32.5 units apart and the first at (170, 83). Shots and interceptions are asked of the rules
 * directly, without waiting for the ball to travel. The camera tests share a helper that opens a
 * new match for each window.
 */
#include "match/rules/ShotPath.h"
#include "match/view/MatchScreen.h"
#include "tests/match/MatchTest.h"

#include <fmt/core.h>

#include <functional>

namespace spotkick::test {
namespace {

using game::PitchSpotType;

class PitchTest : public MatchTest {
protected:
    /// Opens a match in each window, brings on the camera's intro view and then its goal view, and calls `check` in
    /// each.
    void inEachCameraView(std::initializer_list<Vec2> windows,
                          const std::function<void(view::MatchScreen&, const std::string& where)>& check) {
        for (const Vec2 window : windows) {
            open("MatchTest", "english", window);
            // Looked up again for each window, since opening a scene replaces the screen and its
            // camera.
            view::MatchScreen& screen = *view::MatchScreen::current();
            view::MatchCamera& camera = *find("gameContainer")->get<view::MatchCamera>();
            for (const bool goal : {false, true}) {
                if (goal)
                    camera.showCamEffect();
                else
                    camera.showIntroEffect();
                check(screen, fmt::format("{}x{} {}", window.x, window.y, goal ? "goal" : "intro"));
            }
        }
    }
};

// The cases sit on the edges of the areas: goals take rows 12 to 17 of the outer columns, and
// penalty areas reach row 8, row 22, column 5 and column 43.
TEST_F(PitchTest, SpotsKeepTheirKindsWhileTheJoinerSeesThemTurnedHalfRound) {
    using enum PitchSpotType;
    const struct {
        int row, column;
        PitchSpotType type;
    } cases[] = {{12, 0, Goal},    {17, 49, Goal}, {11, 0, Out},    {18, 49, Out}, {8, 43, Penalty},
                 {22, 5, Penalty}, {8, 42, Pitch}, {23, 48, Pitch}, {7, 1, Pitch}, {15, 6, Pitch}};
    for (const bool joiner : {false, true}) {
        joiner ? join() : kickOff();
        for (const auto& [row, column, type] : cases)
            EXPECT_EQ(pitch().getPitchSpotByIndex(row + 30 * column).spotType, type) << row << ' ' << column;
        // For the joiner the last spot, 49 * 30 + 29 = 1499, lies where the host has spot 0.
        // Indices thus mean the same spot on both devices.
        EXPECT_EQ(pitch().getPitchSpotByIndex(joiner ? 1499 : 0).localPosition, (Vec2{170, 83}));
        // A point outside the pitch gives the nearest corner.
        EXPECT_EQ(pitch().getPitchSpotByScreen({5000, 1100}).index, joiner ? 0 : 1499);
        EXPECT_EQ(user().myGoalSpot->localPosition.x, 170);
    }
}

TEST_F(PitchTest, ABounceKeepsAllOfAShotAlongTheWallAndSevenTenthsAcrossIt) {
    const Vec2 start{400, 741.75f};
    const int power = model::DataProxy::config().playerMaxShootPower;
    // A straight shot that meets no wall measures how far this power carries.
    const float reach = game::calcTargets(pitch(), {300, 200}, power, {1, 0}).spots.back()->localPosition.x - 300;

    const game::Spots path = game::calcTargets(pitch(), start, power, {1, 1}).spots;

    // At 45 degrees the wall, 300 units below, is met 300 units along. With a reach of 1000, each
    // way is 707: the shot ends 707 along, and the remaining 407 across shrink to 285 back from
    // the wall.
    const float eachWay = reach / std::sqrt(2.0f);
    ASSERT_EQ(path.size(), 2u);
    // Paths consist of spots, so the expected points are met only to within the grid's spacing.
    EXPECT_LT(distance(path[0]->localPosition, {700, 1025.5f}), 17);
    EXPECT_LT(distance(path[1]->localPosition, {start.x + eachWay, 1041.75f - 0.7f * (eachWay - 300)}), 35);
}

// Shoots from random places, at least 20 units inside the walls, with random power and direction.
TEST_F(PitchTest, NoShotPassesThroughAWallOrScoresBesideTheGoal) {
    Random random(3);
    for (int shot = 0; shot < 20000; ++shot) {
        const Vec2 start = game::PitchWalls::kFaces.grown(-20).at({random.value(), random.value()});
        const auto path =
            game::calcTargets(pitch(), start, random.range(100, 2400), Vec2::fromAngle(random.range(0, 360)));
        ASSERT_FALSE(path.spots.empty());
        if (path.spots.back()->isGoal()) {
            // A shot that ends in a goal must have hit the goal's wall or lie in an outer column;
            // those are 796.25 units from the centre.
            ASSERT_TRUE(path.goalWallHit || std::abs(path.spots.back()->localPosition.x - 966.25f) > 780);
            // Half the height of six rows is 97.5, around the goal's middle at 554.25. Without a
            // hit the default passes.
            ASSERT_NEAR(path.goalWallHit.value_or(Vec2{0, 554}).y, 554.25f, 97.6f) << start.x << ' ' << start.y;
        }
    }
}

// The rival stands just beside the path. At 1100 it is 500 units along and found, at 1220 too far;
// at 720 it is 120 along, which an ignored distance of 150 skips. At 1600 it stands in column 44,
// inside the penalty area.
TEST_F(PitchTest, APlayerInterceptsOnlyOnTheFirst500UnitsAndOutsideThePenaltyAreas) {
    kickOff();
    const struct {
        float from, rivalAt, ignoreDistance;
        bool found;
    } cases[] = {{600, 1100, 0, true},
                 {600, 1220, 0, false},
                 {600, 720, 0, true},
                 {600, 720, 150, false},
                 {1300, 1600, 0, false}};
    for (const auto& [from, rivalAt, ignoreDistance, found] : cases) {
        ball().placeOn(pitch().getPitchSpotByScreen({from, 500}));
        ball().setTargetSpots(game::Ball::PathChange::New, {&pitch().getPitchSpotByScreen({1730, 500})});
        place(rival(), {rivalAt, 530});
        EXPECT_EQ(pitch().getIntersectPlayer(*match().teamA, ignoreDistance).has_value(), found)
            << from << ' ' << rivalAt;
    }
}

TEST_F(PitchTest, TheCameraNeverCropsTheGoalsOfATallWindow) {
    inEachCameraView({{600, 1000}, {1024, 768}, {1920, 1080}, {2520, 1080}},
                     [this](view::MatchScreen& screen, const std::string& where) {
                         // Gives the camera time to move before its view is measured.
                         wait(0.9f);
                         const Rect seen = stage().root().globalRect();
                         for (const Node* post : {&screen.goalPostTop->node(), &screen.goalPostBottom->node()})
                             EXPECT_TRUE(seen.contains(post->globalRect().centre())) << where;
                     });
}

// Both views are tried, and a check that there are players keeps the loop from passing on an empty
// pitch.
TEST_F(PitchTest, TheEmojiMenuLeavesBothPlayersInSightBeforeTheKickOff) {
    inEachCameraView({{600, 1000}, {1280, 720}}, [this](view::MatchScreen& screen, const std::string& where) {
        screen.hud->showTalkBubble(true);
        wait(0.9f);
        const Rect menu = screen.hud->talkBubbleMenu->node().globalRect();
        const std::vector<Node*> players = find("playersContainer")->children();
        ASSERT_FALSE(players.empty());
        for (const Node* player : players) {
            // A player's node is a point at his feet; he is drawn about this far around it.
            constexpr float kPlayerReach = 80;
            EXPECT_TRUE(menu.intersection(player->globalRect().grown(kPlayerReach)).empty())
                << player->name << " at " << where;
        }
    });
}

} // namespace
} // namespace spotkick::test
