/*
 * Plays the countdown before a kick-off as one coroutine, count(), which show() starts afresh each
 * time. After a goal, showGoal() first fills in the banner and the score.
 */
#include "match/view/ReadyCounterPanel.h"

#include "foundation/text/Translate.h"
#include "foundation/ui/GameColors.h"
#include "match/rules/Match.h"

namespace spotkick::view {
namespace {

constexpr float kSilentSeconds = 1;
constexpr float kFirstReadySeconds = 1;
constexpr float kReadySecondsAfterGoal = 1.5f;
constexpr float kGoSeconds = 0.5f;
constexpr float kSlideSeconds = 0.5f;
constexpr Vec2 kOffScreen{0, -1920};

void popUp(Node& node) {
    constexpr float kPopSeconds = 0.3f;
    node.setScale(0);
    tween::scale(node, 1, kPopSeconds).ease(Ease::OutBack);
}

} // namespace

SPOTKICK_COMPONENT(ReadyCounterPanel);

void ReadyCounterPanel::show(const game::Match& match) {
    if (match.isTutorialMatch)
        return;
    // An older count that was still running would hide the panel in the middle of the new one.
    stopRoutines();
    tween::killAll(node());
    // The last count left the panel below or beyond the screen's edge, at kOffScreen.
    node().setPosition({});
    setActive(true);
    counterTxt->setText({});

    const bool showScore = match.state == model::MatchStateEnum::GOAL;
    scorePanel->setActive(showScore);
    goalBanner->setActive(showScore);
    if (showScore)
        showGoal(match);
    // In all 1 + 1 + 0.5 + 0.5 = 3 s before the first kick-off, and 3.5 s after a goal.
    run(count(showScore ? kReadySecondsAfterGoal : kFirstReadySeconds));
}

void ReadyCounterPanel::showGoal(const game::Match& match) {
    myScoreTxt->setText(std::to_string(match.getMyTeam().score()));
    rivalScoreTxt->setText(std::to_string(match.getMyRival().score()));
    // The side that let the goal in kicks off next, so a user who starts has conceded.
    const bool conceded = match.starterTeam().isUserTeam;
    goalTxt->color = conceded ? GameColors::RivalTeam : GameColors::Yellow;
    goalCheer->setActive(!conceded);
    popUp(*goalBanner);
    popUp(*scorePanel);
}

Routine ReadyCounterPanel::count(float readySeconds) {
    co_await seconds(kSilentSeconds);
    goalBanner->setActive(false);
    say(TranslateUpper("READY"));
    co_await seconds(readySeconds);
    say(TranslateUpper("GO"));
    co_await seconds(kGoSeconds);
    tween::move(node(), kOffScreen, kSlideSeconds).ease(Ease::OutQuart);
    // Waits as long as the slide takes, so that the panel is not switched off while still in view.
    co_await seconds(kSlideSeconds);
    setActive(false);
}

void ReadyCounterPanel::say(std::string word) {
    counterTxt->setText(std::move(word));
    popUp(counterTxt->node());
}

} // namespace spotkick::view
