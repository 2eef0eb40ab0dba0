/*
 * Plays with two touch points: the left is pressed on the joystick once and then only moved, the
 * right presses and releases buttons. A repeating timer calls decide(), which picks attack() or
 * defend() by who has the ball, and these steer or tap. Errors of aim and the odds come from the
 * player's own seeded generator.
 */
#include "tests/support/ScriptedPlayer.h"

#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "online/rooms/NetClientManager.h"

namespace spotkick::test {
namespace {

constexpr int kLeftThumb = 1;
constexpr int kRightThumb = 2;
constexpr float kShootingRange = 600;
constexpr float kSwerveRange = 300;
constexpr float kSwerveDegrees = 55;
constexpr float kSlideRange = 200;
constexpr float kPowerupChance = 0.01f;

} // namespace

game::InputController& ScriptedPlayer::controls() const {
    return *view::MatchScreen::of(*this).hud->inputController;
}

void ScriptedPlayer::start() {
    // steer() only moves this touch, so it has to be down before the first decision.
    stage().input().press(kLeftThumb, controls().joystick->node().globalPosition());
    every(skill.reactionSeconds, [this] { decide(); });
}

void ScriptedPlayer::decide() {
    const view::MatchScreen& screen = view::MatchScreen::of(*this);
    const game::Match& match = screen.match();
    if (!match.isPlaying())
        return;
    const game::Player& me = match.getMyTeam().player();
    if (me.hasBall())
        attack(me, match.getMyRival().player());
    else
        defend(me, *match.ball);

    if (const Button& boost = *controls().staminaPanel->boostBtn; boost.node().touchable)
        tap(boost);
    if (random.chance(kPowerupChance))
        tap(*screen.hud->powerupPanel->buttons[0]);
}

void ScriptedPlayer::attack(const game::Player& me, const game::Player& rival) {
    const Vec2 toGoal = (me.rivalGoalSpot->localPosition - me.match().ball->position()).normalized();
    const Vec2 toRival = rival.position() - me.position();
    // Blocked means nearer than 300 and within about 53 degrees of the way to the goal, as 0.6 is
    // the cosine of that angle.
    const bool blocked = toRival.length() < kSwerveRange && dot(toRival.normalized(), toGoal) > 0.6f;
    const bool aimed = dot(me.headingVec, toGoal) > std::cos(toRadians(skill.unsteadyDegrees));
    // A decision that shoots does not steer, so the left thumb stays where the last one put it.
    if (!blocked && aimed && me.rivalGoalPostDist() < kShootingRange)
        return tap(*controls().kickBtn);
    // Swerves to the side where the rival is not. If toGoal is (1, 0), its quarter turn is (0, 1),
    // and a rival at (100, 50) gives 50, which is positive, so the turn is -55 degrees.
    const float away = dot(toRival, toGoal.rotated(90)) > 0 ? -1 : 1;
    steer(toGoal.rotated(blocked ? away * kSwerveDegrees : 0));
}

void ScriptedPlayer::defend(const game::Player& me, const game::Ball& ball) {
    const Vec2 toBall = ball.position() - me.position();
    steer(toBall.normalized());
    const bool inReach = toBall.length() < kSlideRange && dot(me.facing(), toBall.normalized()) > 0.8f;
    // The same button kicks with the ball and slides without it. A loose ball is only run at, and
    // the odds are drawn only when the rival's ball is in reach.
    if (ball.owner() && inReach && random.chance(skill.slideChance))
        tap(*controls().kickBtn);
}

void ScriptedPlayer::steer(Vec2 direction) {
    const Vec2 pushed = direction.rotated(random.range(-skill.unsteadyDegrees, skill.unsteadyDegrees));
    stage().input().move(kLeftThumb, controls().joystick->node().toGlobal(pushed * game::Joystick::kKnobTravel));
}

void ScriptedPlayer::tap(const Component& control) {
    stage().input().press(kRightThumb, control.node().globalPosition());
    stage().input().release(kRightThumb);
}

game::Match& startBotMatch(int botLevel, uint64_t seed) {
    // Seeded before the match is created, so that what its setup draws from the stage's generator
    // repeats as well.
    stage().random = Random(seed);
    net::NetClientManager::instance().playTestMatch();
    game::Match& match = *game::Match::getCurrMatch();
    match.getMyRival().setAILevel(botLevel);
    match.getMyRival().disableAIAdjust = true;
    return match;
}

} // namespace spotkick::test
