/*
 * Draws one mission step in one of three states: still in progress, ready to claim, or claimed.
 * Two flags worked out from the step pick the state, and each widget is switched by them or by
 * isFinished.
 */
#include "screens/home/missions/DailyMissionPanel.h"

#include "foundation/text/Translate.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(DailyMissionPanel);

void DailyMissionPanel::show(const model::MissionEvent& step, const model::Mission& mission) {
    // The flags are never both true, and a finished step makes both false, which hides both
    // buttons and leaves the text "COMPLETED".
    const bool inProgress = !step.isFinished && !step.isCompleted();
    const bool claimable = !step.isFinished && step.isCompleted();
    titleTxt->setText(TranslateUpper(mission.getEventTitle(step.index), step.totalCount));
    statTxt->setText(inProgress ? "" : TranslateUpper(claimable ? "CLAIM_REWARD" : "COMPLETED"));
    rewardPanel->show(step.prize);
    rewardPanel->setActive(!step.isFinished);
    tickImg->setActive(!step.isFinished);
    tickGreenImg->setActive(step.isFinished);
    rewardReadyBack->setActive(claimable);
    claimBtn->setActive(claimable);
    goBtn->setActive(inProgress);
    progressBar->setActive(inProgress);
    progressBar->show(step.count, step.totalCount);
}

} // namespace spotkick::view
