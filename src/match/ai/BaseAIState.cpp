/*
 * The common ground of the bot's states. start() sets a repeating timer, and each thought first
 * fills in what the bot believes about ball and rival, then handles the boost, then runs the
 * state's own execute(). States should read ballPosition and rivalPosition for what the bot may
 * know, since ball() and rivalPlayer() give the truth. The helpers for powerups and talk are for
 * the states to call.
 */
#include "match/ai/BaseAIState.h"

#include "core/Log.h"
#include "engine/scene/Stage.h"
#include "foundation/config/Config.h"
#include "match/ai/BotTeamFactory.h"
#include "match/powerups/FakePlayersPowerup.h"
#include "match/rules/Match.h"
#include "match/view/TalkBubbleMenu.h"

namespace spotkick::AI {
namespace {

using model::PowerupType;

constexpr float kFirstThought = 0.1f;
/// How far off the bot may be about what it cannot see.
constexpr int kGuessError = 300;
constexpr int kFoolingDecoys = 2;

constexpr int kLeastLevelToBoost = 2;
constexpr Vec2 kBoostHesitation{2, 4};

constexpr float kPowerupChance = 0.2f;
constexpr float kPowerupDelay = 1;
/// Extra time is kept back when the goal difference is greater.
constexpr int kCloseMatch = 2;

// Each axis gets its own error, so the guess falls in a square round the point.
Vec2 guessNear(Vec2 point) {
    const auto error = [] { return static_cast<float>(stage().random.range(-kGuessError, kGuessError)); };
    return point + Vec2{error(), error()};
}

} // namespace

game::Match& BaseAIState::match() const {
    return AIPlayer.match();
}

game::Ball& BaseAIState::ball() const {
    return *match().ball;
}

game::Player& BaseAIState::rivalPlayer() const {
    return AIPlayer.team->rival().player();
}

const model::AISettings& BaseAIState::settings() const {
    return AIPlayer.team->aiSettings();
}

float BaseAIState::secondsRunning() const {
    return static_cast<float>(stage().time() - _enabledTime);
}

// Empty means that the bot plays in earnest. Otherwise a bot ahead 3 to 1 gives 2, and one that is
// level or behind gives 0.
std::optional<int> BaseAIState::beginnersLead() const {
    if (!game::BotTeamFactory::facesBeginner() || match().isTutorialMatch)
        return std::nullopt;
    return std::max(AIPlayer.team->score() - rivalPlayer().team->score(), 0);
}

void BaseAIState::start() {
    // Ends the earlier run first, so that a restart does not leave two timers thinking.
    stop();
    _enabledTime = stage().time();
    thinking = every(AIPlayer, {.first = kFirstThought, .interval = thinkTime}, [this] { think(); });
}

void BaseAIState::think() {
    // Runs even while play is stopped, so the beliefs are fresh when it resumes.
    perceive();
    if (!match().isPlaying())
        return;
    boostControl();
    // The boost is handled before this test, so it can still be switched while the bot is moving
    // fast.
    if (!AIPlayer.isFastMoving)
        execute();
}

void BaseAIState::perceive() {
    const game::Player& rival = rivalPlayer();
    ballPosition = ball().position();
    rivalPosition = rival.position();

    // Starts from the truth and then spoils it for one powerup at most. The cast gives null when
    // there is no powerup or another kind. A rival with the ball gives himself away, as the ball
    // can be seen; otherwise the bot takes a decoy for him, drawn again at each thought.
    if (const auto* decoys = dynamic_cast<const game::FakePlayersPowerup*>(rival.team->currentPowerup)) {
        rivalPosition = rival.hasBall()
                            ? ballPosition
                            : decoys->fakePlayers[stage().random.range(0, kFoolingDecoys)]->node().position();
    } else if (rival.team->isUsing(PowerupType::InvisiblePlayers)) {
        // With nobody on the ball, the bot guesses that the rival is near it. With the ball at its
        // own feet it has no clue, and a plain Vec2{} is used.
        rivalPosition = rival.hasBall() ? ballPosition : AIPlayer.hasBall() ? Vec2{} : guessNear(ballPosition);
    } else if (rival.team->isUsing(PowerupType::InvisibleBall) && !AIPlayer.hasBall()) {
        // A bot that has the ball knows where it is, so this case is left out.
        ballPosition = rival.hasBall() ? rivalPosition : guessNear(rivalPosition);
    }
}

void BaseAIState::boostControl() const {
    if (AIPlayer.team->AILevel() < kLeastLevelToBoost)
        return;
    // Adds one interval per call, so this must run exactly once a thought. The count is kept on
    // the player and so outlasts a change of state.
    AIPlayer.boostStateTime += thinkTime;
    const bool boosting = AIPlayer.isBoosting();
    // A boost ends on time, but a new one waits beyond the refill: with a refill of 5, until
    // somewhere between 7 and 9, drawn again at each thought.
    const float due = boosting
                          ? AIPlayer.boostDurationTime
                          : AIPlayer.boostRefillTime + stage().random.range(kBoostHesitation.x, kBoostHesitation.y);
    if (AIPlayer.boostStateTime < due)
        return;
    log::info("boostControl {}!", boosting ? "deactive" : "active");
    AIPlayer.activateBoost(!boosting);
}

void BaseAIState::powerupControl(std::initializer_list<PowerupType> powers) const {
    game::Team& team = *AIPlayer.team;
    // Lets about one thought in five through, and never a second powerup on top of a running one.
    if (stage().random.value() > kPowerupChance || team.powerupInventory.empty() || team.currentPowerup)
        return;
    // Holds back while the bot is nearer to the rival's goal than the rival is.
    if (AIPlayer.rivalGoalPostDist() < rivalPlayer().myGoalPostDist())
        return;
    const PowerupType next = team.powerupInventory.front();
    // Only the front of the inventory is looked at, so a powerup that this state does not list
    // holds up those behind it.
    if (std::ranges::count(powers, next) == 0 || secondsRunning() < kPowerupDelay)
        return;
    if (next == PowerupType::ExtraTime && std::abs(match().teamAScore - match().teamBScore) > kCloseMatch)
        return;

    // The first of two is for the second half, the last for the last quarter.
    const float savedUntil = Config::MatchTime() * (team.powerupInventory.size() == 2 ? 0.5f : 0.25f);
    // With a match time of 120, a bot holding two waits until less than 60 is left; with any other
    // number, until less than 30.
    if (match().remainingTime < savedUntil)
        team.usePowerup(next);
}

void BaseAIState::tryToTalk() const {
    constexpr int kSetSize = view::TalkBubbleMenu::BubbleCount;
    if (match().isTutorialMatch || stage().random.chance(0.5f))
        return;
    // The lines come in two sets of equal size, and the starter team's bot draws from the second,
    // so the two sides never share a line.
    const int first = &match().starterTeam() == AIPlayer.team ? kSetSize : 0;
    match().onBotTalk.emit(stage().random.range(first, first + kSetSize));
}

} // namespace spotkick::AI
