/*
 * Keeps the match overlay in step with the match along two paths. State changes switch panels,
 * scores and input on or off, while fixedUpdate runs the clock and the closing countdown during
 * play. init must come first, since the other methods use the match pointer it stores without
 * checking it. The leave button picks its question from the state of the match.
 */
#include "match/view/MatchHUD.h"

#include "engine/layout/Layout.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/config/Config.h"
#include "foundation/model/Club.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/AlertPopup.h"
#include "match/view/MatchScreen.h"

namespace spotkick::view {
namespace {

using enum model::MatchStateEnum;

constexpr float kLastPowerupSeconds = 2;
constexpr float kCountdownSeconds = 6;
constexpr tween::Punch kCountdownBeat{.amount = {0.3f, 0.3f}, .seconds = 0.3f, .vibrato = 4};

constexpr float kExtraTimeSmall = 0.1f;
constexpr float kExtraTimeGrowSeconds = 0.5f;
constexpr float kExtraTimeStaySeconds = 4;
constexpr float kExtraTimeShrinkSeconds = 0.4f;
constexpr float kBannerSeconds = 0.4f;

std::string nameOf(const game::Team& team) {
    return model::Club::NameWithClubTag(team.info.name, team.info.clubTag);
}

// Rounds up, so 5.2 seconds left reads 6 and the clock shows 0 only when the time has run out.
std::string clockText(const game::Match& match) {
    return std::to_string(static_cast<int>(std::ceil(match.remainingTime)));
}

} // namespace

SPOTKICK_COMPONENT(MatchHUD);

void MatchHUD::init() {
    // Comes before the rest because showAILevel, the names and the panels below all need the
    // match.
    match = &MatchScreen::of(*this).match();
    leaveBtn->onClick.connect(*this, &MatchHUD::leaveBtnHandler);
    aiEditorBtn->setActive(Config::instance().testMode);
    aiEditorBtn->onClick.connect([this] { loadLayout("view/devtools/AIEditor", MatchScreen::of(*this).node()); });
    aiLevelTxt->setActive(Config::instance().testMode);
    showAILevel();

    myNameTxt->setText(nameOf(match->getMyTeam()));
    rivalNameTxt->setText(match->isTutorialMatch ? "Bob" : nameOf(match->getMyRival()));
    timeTxt->setText(clockText(*match));
    powerupPanel->init(*match);
    powerupPanel->refresh();
    inputController->init(*match);
}

void MatchHUD::onMatchStateChanged(model::MatchStateEnum newState) {
    // Runs on each change, so input blocked by a goal comes back with the next state unless the
    // match is over.
    inputController->setEnabled(newState != GOAL && newState != OVER);
    switch (newState) {
    case STARTING: powerupPanel->refresh(); return readyCounterPanel->show(*match);
    case READY_TO_PLAY: updateScoreInfo(); return powerupPanel->refresh();
    case PLAYING: return showTalkBubble(false);
    case GOAL: return showGoal();
    case OVER: return showFinalWhistle();
    default: return;
    }
}

void MatchHUD::showGoal() {
    updateScoreInfo();
    // Clearing the countdown removes a number left from play and lets the same number beat again
    // when play resumes, since fixedUpdate beats only when the text differs.
    bigTimeTxt->setText({});
    showTalkBubble(true);
    readyCounterPanel->show(*match);
    inputController->joystick->resetPosition();
    showAILevel();
}

void MatchHUD::showFinalWhistle() {
    updateScoreInfo();
    timeTxt->setText("0");
    bigTimeTxt->setText({});
    powerupPanel->refresh();
    showTalkBubble(false);
    leaveBtn->setActive(false);
    readyCounterPanel->setActive(false);

    matchResultBackImg->setActive(true);
    tween::fade(*matchResultBackImg, 1, kBannerSeconds);
    finalWhistlePanel->setActive(true);
    tween::scale(*finalWhistlePanel, 1, kBannerSeconds).ease(Ease::OutBack);
}

void MatchHUD::showAILevel() {
    if (match->getMyRival().isAITeam)
        aiLevelTxt->setText(std::to_string(match->getMyRival().AILevel()));
}

void MatchHUD::updateScoreInfo() {
    myScoreTxt->setText(std::to_string(match->getMyTeam().score()));
    rivalScoreTxt->setText(std::to_string(match->getMyRival().score()));
}

void MatchHUD::showTalkBubble(bool show) {
    if (show && !match->isTutorialMatch)
        talkBubbleMenu->open(*match);
    else
        talkBubbleMenu->setActive(false);
    // Reads the menu's real state instead of `show`, because in a tutorial match the menu stays
    // closed even when asked for.
    powerupPanel->setCovered(talkBubbleMenu->node().activeSelf());
}

void MatchHUD::showExtraTimeEffect() {
    bigTimeTxt->setText({});
    Node& effect = *extraTimeEffect;
    // A second call while the effect is up starts it over; without this the first run's completion
    // would hide it early. A full run takes 0.5 + 4 + 0.4 = 4.9 seconds.
    tween::killAll(effect);
    effect.setActive(true);
    effect.setScale(kExtraTimeSmall);
    tween::scale(effect, 1, kExtraTimeGrowSeconds).onComplete([&effect] {
        tween::scale(effect, kExtraTimeSmall, kExtraTimeShrinkSeconds)
            .delay(kExtraTimeStaySeconds)
            .onComplete([&effect] { effect.setActive(false); });
    });
}

void MatchHUD::fixedUpdate() {
    if (!match->isPlaying())
        return;
    const std::string clock = clockText(*match);
    timeTxt->setText(clock);
    // Leaves after the clock has been written, so the 0 is shown but neither the panel nor the
    // countdown below is touched.
    if (match->remainingTime <= 0)
        return;
    if (match->remainingTime < kLastPowerupSeconds)
        powerupPanel->setActive(false);
    // Comparing texts gives one beat for each whole number: at 5.9 the text becomes 6 and beats,
    // at 5.8 it is still 6 and nothing happens, at 5.0 it turns to 5. A stopped clock starts no
    // beat.
    if (match->remainingTime < kCountdownSeconds && !match->timeStopped && bigTimeTxt->text() != clock) {
        bigTimeTxt->setText(clock);
        // Completes the previous beat first, so the punches do not add up to a lasting change of
        // size.
        tween::finishAll(bigTimeTxt->node());
        tween::punchScale(bigTimeTxt->node(), kCountdownBeat);
    }
}

void MatchHUD::leaveBtnHandler() {
    AnalyticsManager::ButtonLog("leave");
    MatchScreen& screen = MatchScreen::of(*this);
    // Holds the screen and not the HUD, and both questions end in the same leaveMatch call.
    const auto confirm = [&screen](const char* question) {
        askQuestion(Translate(question), screen, [&screen] { screen.leaveMatch(); }, {.animate = false});
    };
    // The order matters: a finished match is left without a question, and a tutorial gets its own
    // question even if the user has scored. Only then does a score above 0 open the popup that
    // names the cost in fans.
    if (match->isOver()) {
        screen.leaveMatch();
    } else if (match->isTutorialMatch) {
        AnalyticsManager::TutorialSkip();
        confirm("SURE_SKIP_TUTORIAL");
    } else if (match->getMyTeam().score() > 0) {
        openPopup(PopupType::LeaveMatch);
    } else {
        confirm("SURE_LEAVE_MATCH");
    }
}

} // namespace spotkick::view
