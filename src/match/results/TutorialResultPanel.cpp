/*
 * Shows the player's team in a looping winning pose, whatever the score, and logs the press on its
 * button before opening the main screen.
 */
#include "match/results/TutorialResultPanel.h"

#include "foundation/analytics/AnalyticsManager.h"
#include "match/view/MatchScreen.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(TutorialResultPanel);

void TutorialResultPanel::start() {
    myTeamPanel->init(MatchScreen::of(*this).match().getMyTeam());
    myTeamPanel->avatar->playAnim(PlayerAvatar::PlayerAnim::Win, Playback::Loop);
    playBtn->onClick.connect(playBtnHandler);
}

void TutorialResultPanel::playBtnHandler() {
    AnalyticsManager::ButtonLog("tutorial_play");
    openScreen(ScreenType::Main);
}

} // namespace spotkick::view
