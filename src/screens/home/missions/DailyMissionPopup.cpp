/*
 * Shows the daily mission with a panel for each step, a countdown and the chest for claiming the
 * steps. The show method connects the buttons once, and updateVisual then redraws from the
 * player's state, remembering the mission's id and end time for the claims and the countdown. A
 * claim goes to the server first; on success the state is marked as finished and the popup redrawn
 * from it. The scenes at the top open the popup with prepared states.
 */
#include "screens/home/missions/DailyMissionPopup.h"

#include "core/Log.h"
#include "engine/scene/Scene.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/TimeFormat.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/BaseScreen.h"
#include "online/ServerConnector.h"
#include "screens/collection/rewards/ShowReward.h"
#include "screens/home/missions/MissionRewards.h"

namespace spotkick::view {
namespace {

using namespace model;

constexpr int kPrizeTotalCount = 3;
/// What analytics takes as the step of the grand prize.
constexpr int kNoStep = -1;
// Below this many seconds the countdown gives way to a text without a number.
constexpr int kLeastSecondsShown = 2;

// From one day up, whole days alone are shown, so a day and five hours reads as 1 with "DAY";
// under a day it is hours and minutes. Zero and negative seconds, for a mission past its end, fall
// into the first case.
std::string countdownText(int seconds) {
    if (seconds < kLeastSecondsShown)
        return TranslateUpper("FINISHES_SOON");
    if (const int days = TimeParts(seconds).days; days >= 1)
        return Translate("REMAINING_TIME") + " " + std::to_string(days) + " " +
               TranslateUpper(days == 1 ? "DAY" : "DAYS");
    return TranslateUpper("REMAINING_TIME") + " " + ToHoursAndMinutes(seconds);
}

/// Opens the popup with the first few steps complete, and the first few of those claimed.
void openWithSteps(int complete, int claimed) {
    for (Mission* mission : UserGameState::getMissionStatesByType(MissionType::DailyMission))
        for (auto& [index, step] : mission->events) {
            // A step short of completion gets half its total, rounded down, so that its bar is
            // partly filled: 2 of 5, for example.
            step.count = index < complete ? step.totalCount : step.totalCount / 2;
            step.isFinished = index < claimed;
        }
    openPopup(PopupType::DailyMission);
}

// Gives one step of each kind: index 0 is claimed, index 1 waits to be claimed and index 2 is half
// done.
const Scene scene{"DailyMission", [] { openWithSteps(2, 1); }};
const Scene readyScene{"DailyMissionReady", [] { openWithSteps(3, 3); }};
const Scene emptyScene{"DailyMissionEmpty", [] {
                           DataProxy::userState().missionState.missions.clear();
                           openPopup(PopupType::DailyMission);
                       }};

} // namespace

SPOTKICK_COMPONENT(DailyMissionPopup);

void DailyMissionPopup::show(PopupOptions) {
    isFullScreenPopup = true;
    BasePopup::show({.animate = true, .hideOtherPopupus = true});
    leaveBtn->onClick.connect([this] { remove(); });
    grandRewardClaimBtn->onClick.connect(*this, &DailyMissionPopup::claimGrandPrize);
    eventPanels = node().getAll<DailyMissionPanel>();
    for (int index = 0; index < std::ssize(eventPanels); ++index) {
        eventPanels[index]->goBtn->onClick.connect(*this, &DailyMissionPopup::goBtnHandler);
        // The handler captures the index but reads missionId at the tap, so the claim is for the
        // mission drawn last. The panel's place in eventPanels doubles as the step's index in the
        // mission.
        eventPanels[index]->claimBtn->onClick.connect(
            [this, index] { claimMissionStep(missionId, index, *this, [this] { updateVisual(); }); });
    }
    // Must come after eventPanels is filled, since the redraw goes through that list, and before
    // the log line, since it sets missionId.
    updateVisual();
    log::info("DailyMissionPopup, mission id:: {}", missionId);
}

// Works from the end time and the clock rather than counting down, so a late or skipped call
// leaves no lasting error.
void DailyMissionPopup::fixedUpdate() {
    timeTxt->setText(countdownText(endTime - DataProxy::timeInSeconds()));
}

// Safe to repeat, as it connects nothing. Without a mission it swaps in the empty panel and leaves
// missionId and endTime as they were.
void DailyMissionPopup::updateVisual() {
    const Mission* mission = dailyMission();
    missionPanel->setActive(mission != nullptr);
    emptyPanel->setActive(mission == nullptr);
    if (!mission)
        return;

    missionId = mission->id;
    endTime = mission->endTime;
    missionTitleTxt->setText(TranslateUpper(mission->titleTranslateKey()));
    missionDescTxt->setText(TranslateUpper(mission->descTranslateKey()));
    for (int index = 0; index < std::ssize(eventPanels); ++index) {
        // A panel without a matching step is hidden, and shown again if a later redraw finds one.
        const MissionEvent* step = mission->events.find(index);
        eventPanels[index]->setActive(step != nullptr);
        if (step)
            eventPanels[index]->show(*step, *mission);
    }
    showGrandPrize(*mission);
    // Fills in the countdown for the new end time at once.
    fixedUpdate();
}

void DailyMissionPopup::showGrandPrize(const Mission& mission) {
    // Counts the steps whose prizes are taken, not those merely completed. With 2 taken the bar
    // shows 2 of 3; with 3 the chest can be claimed until the mission itself is finished.
    const auto prizeTakenCount = std::ranges::count(mission.events.values(), true, &MissionEvent::isFinished);
    const bool inProgress = !mission.isFinished && prizeTakenCount < kPrizeTotalCount;
    const bool claimable = !mission.isFinished && !inProgress;
    chestVisual->show(mission.grandChestImgType);
    statTxt->setText(inProgress ? "" : TranslateUpper(claimable ? "CLAIM_REWARD" : "COMPLETED"));
    progressBar->setActive(inProgress);
    progressBar->show(static_cast<int>(prizeTakenCount), kPrizeTotalCount);
    glowImg->setActive(claimable);
    grandRewardClaimBtn->setInteractable(claimable);
}

void DailyMissionPopup::claimGrandPrize() {
    // Looks for the mission that was drawn, by its id; if it is gone, a redraw shows what has
    // taken its place.
    const Mission* mission = UserGameState::getMissionStateById(missionId);
    if (!mission)
        return updateVisual();
    AnalyticsManager::MissionReward(missionId, mission->type, kNoStep, mission->title);
    net::backEnd().callClaimMissionComplete(missionId, guard([this](bool success, const net::Reply& reply) {
                                                if (!success)
                                                    return;
                                                // Looked up afresh, because the state may have
                                                // changed while the request was under way. A failed
                                                // claim returns before this and leaves the state
                                                // alone.
                                                if (Mission* claimed = UserGameState::getMissionStateById(missionId))
                                                    claimed->isFinished = true;
                                                updateVisual();
                                                if (const auto chest = reply.chest())
                                                    showChests({*chest});
                                            }));
}

void DailyMissionPopup::goBtnHandler() {
    AnalyticsManager::ButtonLog("play");
    remove();
    openScreen(ScreenType::Season);
}

} // namespace spotkick::view
