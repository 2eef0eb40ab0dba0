/*
 * Defines scenes that open a test match, wait until it is under way, stage a fixed position and
 * then trigger one event to be pictured. matchScene supplies the shared timing and stageAttack the
 * shared position, so an entry usually adds just its name, its delay and its action. The last
 * entry opens the test match with no staging.
 */
#include "engine/scene/Scene.h"
#include "foundation/ui/BasePopup.h"
#include "match/view/MatchScreen.h"
#include "online/rooms/NetClientManager.h"

namespace spotkick::view {
namespace {

using game::Match;
using model::PowerupType;

/// Seconds from the opening of a match until it is under way.
constexpr float kUnderWay = 6.2f;

// The player ends up on a pitch spot looked up from the position, so callers put the ball on
// currSpot and not on the raw coordinates.
void place(game::Player& player, Vec2 position) {
    player.transportToSpot(player.match().pitch->getPitchSpotByScreen(position));
    player.lookAt(player.rivalGoalSpot->localPosition);
}

/// The user leads, and is on the attack with a full hand of power-ups.
void stageAttack(MatchScreen& screen) {
    Match& match = screen.match();
    // Scores and power-ups are written straight into the match, so the HUD has to be told to
    // redraw them below.
    match.teamAScore = 2;
    match.teamBScore = 1;
    match.remainingTime = 42;
    match.teamA->powerupInventory = {PowerupType::LargeGoalPost, PowerupType::ExtraTime, PowerupType::FireShoot};
    screen.hud->updateScoreInfo();
    screen.hud->powerupPanel->refresh();

    game::Player& user = match.teamA->player();
    place(user, {920, 440});
    place(match.teamB->player(), {1500, 800});
    // The user has to be placed first, as the ball goes to the spot they now stand on.
    match.ball->placeOn(*user.currSpot);
    match.ball->changeOwner(&user);
}

/// A test match that jumps into the middle of play, where `act` happens; the picture is taken `seconds` later.
Scene matchScene(std::string name, float seconds, std::function<void(Match&)> act) {
    // `act` is copied into both lambdas because they run after this function has returned, the
    // inner one 6.2 seconds after opening.
    const auto open = [act] {
        net::NetClientManager::instance().playTestMatch();
        // Relies on playTestMatch having made the match screen current by the time it returns.
        MatchScreen& screen = *MatchScreen::current();
        screen.after(kUnderWay, [&screen, act] {
            stageAttack(screen);
            act(screen.match());
        });
    };
    // The delay counts from the opening: 0.8 seconds after the action means 7.0 in all.
    return {std::move(name), open, kUnderWay + seconds};
}

Scene powerupScene(PowerupType type) {
    return matchScene(std::string("Powerup") + enumName(type), 0.8f,
                      [type](Match& match) { match.teamA->usePowerup(type); });
}

// The ball already belongs to the user from stageAttack, so it only has to be moved along before
// the kick. The shot goes through the input controller's kick button handler.
void shootFrom(Match& match, Vec2 position) {
    game::Player& user = match.teamA->player();
    place(user, position);
    match.ball->placeOn(*user.currSpot);
    MatchScreen::of(match).hud->inputController->kickBtnDown();
}

const Scene scenes[] = {
    matchScene("Match", 0.4f, [](Match&) {}),
    matchScene("MatchGoal", 1.0f,
               [](Match& match) {
                   shootFrom(match, {1240, 440});
               }),
    matchScene("MatchKickOff", 2.7f,
               [](Match& match) {
                   // The same shot as in MatchGoal, pictured 1.7 seconds later.
                   shootFrom(match, {1240, 440});
               }),
    matchScene("MatchFireShot", 0.25f,
               [](Match& match) {
                   // Used before the kick, because the flame depends on the power-up being in use
                   // when the shot's effect is shown.
                   match.teamA->usePowerup(PowerupType::FireShoot);
                   shootFrom(match, {700, 300});
               }),
    matchScene("MatchRivalPowerup", 0.8f,
               [](Match& match) {
                   place(match.teamA->player(), {300, 600});
                   // Below the 6 seconds at which the HUD starts its big countdown, yet above the
                   // 2 at which it hides the power-up panel, even after the 0.8 second wait.
                   match.remainingTime = 5;
                   match.teamB->usePowerup(PowerupType::FakePlayers);
               }),
    matchScene("MatchFullTime", 1, [](Match& match) { match.remainingTime = 0; }),
    matchScene("LeaveMatch", 0.8f, [](Match&) { openPopup(PopupType::LeaveMatch); }),
    powerupScene(PowerupType::ExtraTime),
    powerupScene(PowerupType::SmallGoalPost),
    powerupScene(PowerupType::LargeGoalPost),
    powerupScene(PowerupType::FakePlayers),
    powerupScene(PowerupType::InvisiblePlayers),
    powerupScene(PowerupType::FreezePlayer),
    powerupScene(PowerupType::FireShoot),
    powerupScene(PowerupType::InvisibleBall),
    {"MatchTest", [] { net::NetClientManager::instance().playTestMatch(); }},
};

} // namespace
} // namespace spotkick::view
