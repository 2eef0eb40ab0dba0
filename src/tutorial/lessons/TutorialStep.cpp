/*
 * Runs one lesson of the tutorial match from a table that pairs its type with a spoken line, a
 * setup and a test. `start` runs the setup and then has the guide speak; `update` repeats the test
 * until it holds, switches the step off and reports to the manager. The setups work on the match,
 * players and controls that the lessons share, and set only the flags they care about. What one
 * lesson leaves disabled, shown or scored therefore carries over into the next, so a change to one
 * setup or test can alter the lessons after it.
 */
#include "tutorial/lessons/TutorialStep.h"

#include "engine/layout/Attributes.h"
#include "engine/scene/Stage.h"
#include "foundation/config/Config.h"
#include "foundation/text/Translate.h"
#include "match/view/MatchScreen.h"
#include "tutorial/lessons/TutorialManager.h"

namespace spotkick::tutorial {
namespace {

constexpr float kSpeakDelay = 0.3f;
// One world unit, converted to the scale of the global positions that `moveControl` measures
// between.
constexpr float kMarkReach = 1.0f * kUnitsPerWorldUnit;
constexpr int kLooseBallSpot = 1065;
constexpr float kBoostSeconds = 5;
constexpr float kBoostRefillSeconds = 4;
constexpr int kMatchGoals = 2;
/// Those of the `Match` lesson count towards it.
constexpr int kFinalGoals = 3;
/// How long a lesson is shown with the bot at the controls, about as long as a player takes.
constexpr float kDemonstrationSeconds = 8;

// Turns the player towards the goal he attacks as well. The transport may still be under way
// afterwards, which is why `moveControl` checks `isTransporting`.
void sendToReadySpot(game::Player& player) {
    player.transportToSpot(*player.readySpot);
    player.lookAt(player.rivalGoalSpot->localPosition);
}

} // namespace

SPOTKICK_COMPONENT(TutorialStep);

void TutorialStep::configure(const Attributes& attributes) {
    attributes.readChoice("type", type,
                          {"Joystick", "CaptureBall", "Score", "ScoreStrong", "ScoreFree", "Tackle", "Powerup", "Match",
                           "TackleRun", "Move", "Boost", "TutorialEnd"});
}

// The enum value is the index, so a new type needs its row at the same place. `ScoreStrong` is
// value 3 and meets the empty row: its null pointers keep `start` and `update` from running a
// lesson. Types that share functions, such as `Tackle` and `TackleRun`, are told apart inside them
// by `type`.
const TutorialStep::Lesson& TutorialStep::lesson() const {
    using Step = TutorialStep;
    // In the order of TutorialStepType.
    static constexpr Lesson lessons[] = {
        {"TUTO_USE_JOYSTICK", &Step::joystickSetup, &Step::joystickControl},
        {"TUTO_CAPTURE_BALL", &Step::captureBallSetup, &Step::captureBallControl},
        {"TUTO_SHOOT", &Step::scoreSetup, &Step::scoreControl},
        {},
        {"TUTO_AIM_SHOOT", &Step::scoreSetup, &Step::scoreFreeControl},
        {"TUTO_TARGET", &Step::tackleSetup, &Step::tackleControl},
        {"TUTO_USE_POWERUP", &Step::powerupSetup, &Step::powerupControl},
        {"TUTO_MATCH", &Step::matchSetup, &Step::matchControl},
        {"TUTO_TARGET_RUN", &Step::tackleSetup, &Step::tackleControl},
        {"TUTO_MOVE_HERE", &Step::moveSetup, &Step::moveControl},
        {"USE_BOOST", &Step::boostSetup, &Step::boostControl},
        {"TUTO_MATCH", &Step::tutorialEndSetup, &Step::tutorialEndControl},
    };
    return lessons[static_cast<int>(type)];
}

void TutorialStep::start() {
    if (!lesson().setUp)
        return;
    (this->*lesson().setUp)();
    manager().tutorialGuide->show(GuideLocation::Unchanged, lesson().speakKey, kSpeakDelay);
}

void TutorialStep::update(float dt) {
    // Comes before the test, so that the goal that passes the lesson still reaches the text before
    // the step is switched off.
    showGoals();
    if (!lesson().isPassed || !((this->*lesson().isPassed)() || demonstrated(dt)))
        return;
    setActive(false);
    manager().stepComplete();
}

void TutorialStep::joystickSetup() {
    controls().joystick->setActive(true);
}

bool TutorialStep::joystickControl() {
    return controls().joystick->directionVec != Vec2{};
}

void TutorialStep::moveSetup() {
    sendToReadySpot(me());
}

bool TutorialStep::moveControl() {
    // A player still being carried to his ready spot has not walked to the mark, however near it
    // he is.
    if (me().isTransporting || distance(indicator->globalPosition(), me().node().globalPosition()) >= kMarkReach)
        return false;
    controls().joystick->resetPosition();
    // `captureBallSetup` switches the joystick on again.
    controls().joystick->setEnabled(false);
    return true;
}

void TutorialStep::captureBallSetup() {
    sendToReadySpot(me());
    controls().joystick->setEnabled(true);
    match().ball->effects->node().opacity = 1;
    match().ball->placeOn(match().pitch->getPitchSpotByIndex(kLooseBallSpot));
    me().disableBallCapture = false;
}

bool TutorialStep::captureBallControl() {
    if (!me().hasBall())
        return false;
    // Holds the player where he took the ball; `scoreSetup` keeps him there, except for
    // `ScoreFree`.
    me().disableMoving = true;
    return true;
}

void TutorialStep::scoreSetup() {
    controls().kickBtn->setActive(true);
    manager().highlight(screen().goalPostTop->node());
    // Both scoring tests ask for a score above 0, so goals from earlier must not count.
    match().teamAScore = 0;
    me().disableShooting = false;
    me().disableMoving = type != TutorialStepType::ScoreFree;
    if (type == TutorialStepType::Score)
        me().lookAt(me().rivalGoalSpot->localPosition);
}

// Gives the ball back after each miss until a goal is scored, then takes shooting away.
// `ScoreFree` uses `scoreFreeControl` alone, so there the player fetches the ball himself and may
// go on shooting.
bool TutorialStep::scoreControl() {
    // The player is held still and could never fetch it.
    if (hasShotMissed()) {
        match().ball->changeOwner(&me());
        me().lookAt(me().rivalGoalSpot->localPosition);
    }
    if (!scoreFreeControl())
        return false;
    me().disableShooting = true;
    return true;
}

bool TutorialStep::scoreFreeControl() {
    return match().teamAScore > 0;
}

bool TutorialStep::scoreStrongControl() {
    if (hasShotMissed())
        scoreSetup();
    return scoreControl();
}

// A shot counts as missed only once the ball lies still, without an owner, and was not aimed at a
// goal spot. A ball still rolling gives false, so it is not taken back in mid-flight.
bool TutorialStep::hasShotMissed() const {
    const game::Ball& ball = *match().ball;
    return match().isPlaying() && !ball.owner() && !ball.lastTargetSpot().isGoal() && !ball.isMoving;
}

void TutorialStep::tackleSetup() {
    controls().kickBtn->setActive(true);
    manager().dim(screen().goalPostTop->node());
    me().disableShooting = true;
    rival().node().opacity = 1;
    rival().disableBallCapture = false;
    // The rival stands still for `Tackle` and may run for `TackleRun`, which also starts the
    // player from his ready spot.
    rival().disableMoving = type == TutorialStepType::Tackle;
    giveBallToRival();
    if (type == TutorialStepType::TackleRun)
        sendToReadySpot(me());
}

bool TutorialStep::tackleControl() {
    return me().hasBall();
}

void TutorialStep::giveBallToRival() const {
    match().ball->changeOwner(&rival());
    match().ball->placeOn(*rival().readySpot);
    sendToReadySpot(rival());
}

void TutorialStep::powerupSetup() {
    controls().kickBtn->setActive(false);
    // With moving, shooting and capturing all off, the powerup is what is left to the player.
    me().disableShooting = me().disableMoving = me().disableBallCapture = true;
    rival().disableMoving = rival().disableBallCapture = true;
    giveBallToRival();
    sendToReadySpot(me());
    me().team->addPowerup(model::PowerupType::FreezePlayer);
    screen().hud->powerupPanel->refresh();
}

bool TutorialStep::powerupControl() {
    // The lesson goes on once the player has seen the freeze through.
    if (!me().team->powerupInventory.empty() || me().team->currentPowerup)
        return false;
    me().disableMoving = false;
    return true;
}

void TutorialStep::matchSetup() {
    controls().kickBtn->setActive(true);
    manager().highlight(screen().goalPostTop->node());
    manager().highlight(screen().goalPostBottom->node());
    match().teamAScore = 0;
    // Must follow the reset, or the display would keep the old score.
    screen().hud->updateScoreInfo();
    me().disableShooting = me().disableMoving = me().disableBallCapture = false;
    rival().disableBallCapture = false;
}

bool TutorialStep::matchControl() {
    return match().teamAScore >= kMatchGoals;
}

void TutorialStep::boostSetup() {
    controls().kickBtn->setActive(true);
    controls().staminaPanel->setActive(true);
    me().boostDurationTime = kBoostSeconds;
    // The state time starts level with the full refill time, 4 seconds each.
    me().boostRefillTime = me().boostStateTime = kBoostRefillSeconds;
    me().disableMoving = true;
    rival().disableMoving = rival().disableShooting = true;
}

bool TutorialStep::boostControl() {
    return me().isBoosting();
}

// Lifts the holds of `boostSetup`. The score is kept on purpose of the count: after 2 goals in
// `Match`, one more reaches the 3 that `tutorialEndControl` asks for.
void TutorialStep::tutorialEndSetup() {
    me().disableMoving = false;
    rival().disableMoving = rival().disableShooting = false;
}

bool TutorialStep::tutorialEndControl() {
    return match().teamAScore >= kFinalGoals;
}

void TutorialStep::showGoals() {
    if (!goalsTxt)
        return;
    const int needed = type == TutorialStepType::Match ? kMatchGoals : kFinalGoals;
    // Capped at the target: a score of 4 with 3 needed reads as 3 of 3.
    goalsTxt->setText(TranslateUpper("TUTO_GOALS", std::min(match().teamAScore, needed), needed));
}

bool TutorialStep::demonstrated(float dt) {
    if (!Config::instance().userAIMode)
        return false;
    // `update` gets here only when the lesson's own test has failed, so a lesson passed in play
    // never waits for this time.
    shownSeconds += dt;
    return shownSeconds >= kDemonstrationSeconds;
}

TutorialManager& TutorialStep::manager() const {
    // The result is dereferenced unchecked, so a step has to sit below a `TutorialManager` in the
    // scene.
    return *node().getInParents<TutorialManager>();
}

view::MatchScreen& TutorialStep::screen() const {
    return view::MatchScreen::of(*this);
}

game::Match& TutorialStep::match() const {
    return screen().match();
}

game::InputController& TutorialStep::controls() const {
    return *screen().hud->inputController;
}

game::Player& TutorialStep::me() const {
    return match().getMyTeam().player();
}

game::Player& TutorialStep::rival() const {
    return match().getMyRival().player();
}

} // namespace spotkick::tutorial
