/*
 * Runs the tutorial match from welcome to farewell. start strips the pitch, tames the rival and
 * collects the steps, and after the welcome the first step is activated. stepComplete moves
 * currStepIndex on and runs either nextStepCoro, which praises the player and brings on the next
 * step, or tutorialComplete, which ends the match and removes this node. Meanwhile update fades
 * the coach whenever he covers the play during a running step.
 */
#include "tutorial/lessons/TutorialManager.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/config/Config.h"
#include "foundation/config/UserSettings.h"
#include "match/ai/BotTeamFactory.h"
#include "match/view/MatchScreen.h"
#include "online/rooms/NetClientManager.h"

namespace spotkick::tutorial {
namespace {

using view::MatchScreen;
using Type = TutorialStepType;

constexpr float kWelcomeDelay = 1;
// Counted from the start, delay included, so the welcome has about 3 seconds before the first
// step.
constexpr float kWelcomeSeconds = 4;
// The praise texts are numbered from 0 to 4.
constexpr int kPraiseCount = 5;
constexpr float kPraiseSeconds = 1;
constexpr float kPraiseAfterGoalSeconds = 2;
constexpr float kFadeSeconds = 0.5f;
constexpr float kBlackSeconds = 0.6f;
constexpr float kFarewellDelay = 0.5f;
constexpr float kFarewellSeconds = 3.5f;
constexpr float kOutroSeconds = 1;
/// Of the slowest pace that a player can have.
constexpr float kBotPace = 0.5f;
/// The coach stands on the pitch, and turns see-through while the play is behind him.
constexpr float kSeeThroughOpacity = 0.35f;
// At this rate the way from 1 down to 0.35 takes about 0.16 seconds.
constexpr float kOpacityPerSecond = 4;

const Scene scene{"Tutorial", [] { net::NetClientManager::instance().playTutorialMatch(); }, kWelcomeSeconds + 1.2f};

} // namespace

SPOTKICK_COMPONENT(TutorialManager);

void TutorialManager::start() {
    // Whoever leaves early has chosen to, and is not brought back at the next start.
    UserSettings::instance().saveTutorial(true);
    // The order of this list is the order of the lessons. It must not be empty, as startFirstStep
    // takes its front.
    steps = node().getAll<TutorialStep>();
    clearThePitch();
    tame(MatchScreen::of(*this).match().getMyRival());
    tutorialGuide->showIntroAnim();
    tutorialGuide->show(GuideLocation::Unchanged, "TUTO_WELCOME", kWelcomeDelay);
    after(kWelcomeSeconds, [this] { startFirstStep(); });
}

void TutorialManager::update(float dt) {
    float& opacity = tutorialGuide->node().opacity;
    const float change = (isCoachInTheWay() ? -dt : dt) * kOpacityPerSecond;
    opacity = std::clamp(opacity + change, kSeeThroughOpacity, 1.0f);
}

// Without a running step he is never in the way, so he returns to full opacity between lessons.
bool TutorialManager::isCoachInTheWay() const {
    game::Match& match = MatchScreen::of(*this).match();
    return runningStep() && (tutorialGuide->covers(match.getMyTeam().player().node().globalPosition()) ||
                             tutorialGuide->covers(match.ball->node().globalPosition()));
}

void TutorialManager::clearThePitch() const {
    const MatchScreen& screen = MatchScreen::of(*this);
    game::Match& match = screen.match();
    match.timeStopped = true;
    match.getMyTeam().player().disableBallCapture = true;
    match.getMyTeam().powerupInventory.clear();
    match.ball->effects->node().opacity = 0;

    const game::InputController& controls = *screen.hud->inputController;
    for (Node* part : {&screen.hud->powerupPanel->node(), screen.hud->scoreBoardPanel.get(),
                       &controls.staminaPanel->node(), &controls.kickBtn->node(), &controls.joystick->node()})
        part->setActive(false);

    // Has to be done before dim is used, which moves parts to this container's parent.
    tutorialContainer->setParent(*screen.gameContainer);
    highlight(*match.playersContainer);
    highlight(*match.ball->node().parent());
}

void TutorialManager::tame(game::Team& bot) {
    bot.powerupInventory.clear();
    bot.disableAIAdjust = true;
    // The settings are stored in the bot, and the changes below are made to that stored object.
    model::AISettings& tuning = bot.ownAISettings.emplace(game::BotTeamFactory::getAISettings(1));
    tuning.defSlideTackleFrequency = 0;
    tuning.attShootWeight = 0;
    tuning.attDistToRivalWeight = 1;

    game::Player& player = bot.player();
    player.node().name = "rivalPlayer";
    player.node().opacity = 0;
    // Unseen and with all three flags set, the rival stays out of play until something turns them
    // back.
    player.disableMoving = player.disableShooting = player.disableBallCapture = true;
    // Half the slowest pace, rounded to a whole number: 305 would give 153.
    player.baseSpeed = static_cast<int>(std::lround(Config::clientConfig().playerMinSpeed * kBotPace));
}

// The part becomes a sibling of the container, which is then brought to the front again so that it
// lies over the part.
void TutorialManager::dim(Node& part) const {
    part.setParent(*tutorialContainer->parent());
    tutorialContainer->bringToFront();
}

const TutorialStep* TutorialManager::runningStep() const {
    // The bounds test is needed because the index equals the number of steps once the last one is
    // done.
    return currStepIndex < steps.size() && steps[currStepIndex]->running() ? steps[currStepIndex] : nullptr;
}

void TutorialManager::startFirstStep() {
    AnalyticsManager::TutorialProgress(-1);
    steps.front()->setActive(true);
}

void TutorialManager::stepComplete() {
    // Sent before the index moves on, so it names the step just finished; -1 stood for the start.
    AnalyticsManager::TutorialProgress(static_cast<int>(currStepIndex));
    // The index is raised inside the condition, so nextStepCoro already sees the new step. With 7
    // steps, finishing the one at index 6 gives 7 and ends the tutorial.
    run(++currStepIndex == steps.size() ? tutorialComplete() : nextStepCoro());
}

Routine TutorialManager::nextStepCoro() {
    // A random 0.39 gives 1.95 and so text 1. The remainder turns the 5 that a value of exactly 1
    // would give into 0.
    const int praise = static_cast<int>(stage().effectsRandom.value() * kPraiseCount) % kPraiseCount;
    tutorialGuide->show(GuideLocation::Unchanged, "TUTO_EXCELLENT_" + std::to_string(praise), 0, Mood::Smiling);

    TutorialStep& step = *steps[currStepIndex];
    // These two kinds start at once, without the black-out, while the praise is still showing.
    if (step.type == Type::Match || step.type == Type::TutorialEnd) {
        step.setActive(true);
        co_return;
    }

    // Index 0 cannot occur here, since stepComplete raises the index before it runs this.
    const Type previous = steps[currStepIndex - 1]->type;
    const float praiseSeconds =
        previous == Type::Score || previous == Type::ScoreFree ? kPraiseAfterGoalSeconds : kPraiseSeconds;
    // A fade left over from the step before would work against the new ones. The first clears any
    // remaining black, and the second starts once the praise has had its time, which must not be
    // shorter than kFadeSeconds.
    tween::killAll(*blackOutImg);
    tween::fade(*blackOutImg, 0, kFadeSeconds);
    tween::fade(*blackOutImg, 1, kFadeSeconds).delay(praiseSeconds);
    // Waits until the screen is fully black, 2.5 seconds after a goal and 1.5 otherwise, so that
    // the step sets itself up unseen.
    co_await seconds(praiseSeconds + kFadeSeconds);
    step.setActive(true);
    tween::fade(*blackOutImg, 0, kFadeSeconds).delay(kBlackSeconds);
}

Routine TutorialManager::tutorialComplete() {
    AnalyticsManager::TutorialComplete("match_tutorial");
    tutorialGuide->show(GuideLocation::Unchanged, "TUTO_END", kFarewellDelay, Mood::Smiling);
    // The farewell pops up after half a second, which leaves it 3 seconds before he goes.
    co_await seconds(kFarewellSeconds);
    tutorialGuide->showOutroAnim();
    MatchScreen::of(*this).match().onMatchFinished();
    co_await seconds(kOutroSeconds);
    // Comes last, after the outro has had its second, because the coroutine uses this component up
    // to here.
    node().destroy();
}

} // namespace spotkick::tutorial
