/*
 * Builds the trophy list and gives each trophy a standing that fixes its place. Opening the popup
 * sorts the trophies once, stores their ids in that order, and only then starts the list, which
 * reads those ids through the data source methods. Cells get an id, not a trophy, so a later
 * refresh looks up the current state while the order stays put.
 */
#include "screens/home/trophies/TrophyPopup.h"

#include "engine/scene/Scene.h"
#include "foundation/model/DataProxy.h"
#include "foundation/ui/HelperFunctions.h"
#include "screens/home/trophies/TrophyPopupListItem.h"
#include "shell/MissionEventManager.h"

namespace spotkick::view {
namespace {

using namespace model;

constexpr int kLeastCells = 6;
constexpr float kSecondsBetweenCells = 0.05f;

/// In the order of the list.
enum class Standing { Claimable, InProgress, LaterStepUntouched, Untouched, Finished };

// A step counts as claimable when it is completed but not yet finished. With steps 0 and 1
// finished and step 2 at count 0, the result is LaterStepUntouched, which sorts ahead of a trophy
// still at step 0.
Standing standingOf(const Mission* trophy) {
    const MissionEvent* step = TrophyPopup::getCurrentMissionEvent(*trophy);
    if (!step)
        return Standing::Finished;
    if (step->isCompleted())
        return Standing::Claimable;
    if (step->count > 0)
        return Standing::InProgress;
    return step->index == 0 ? Standing::Untouched : Standing::LaterStepUntouched;
}

const Scene scene{"Trophy", [] { openPopup(PopupType::Trophy); }};
const Scene finishedScene{"TrophyFinished", [] {
                              // Changes the game state itself before opening, so every trophy
                              // sorts as Finished.
                              for (Mission* trophy : UserGameState::getMissionStatesByType(MissionType::Trophy))
                                  for (auto& [index, step] : trophy->events) {
                                      step.count = step.totalCount;
                                      step.isFinished = true;
                                  }
                              openPopup(PopupType::Trophy);
                          }};

} // namespace

SPOTKICK_COMPONENT(TrophyPopup);

void TrophyPopup::show(PopupOptions) {
    isFullScreenPopup = true;
    BasePopup::show({.animate = true, .hideOtherPopupus = true});
    leaveBtn->onClick.connect([this] { remove(); });
    list->itemCount = kLeastCells;
    list->init(*this);
    updateAndOrderMissions();
}

const MissionEvent* TrophyPopup::getCurrentMissionEvent(const Mission& trophy) {
    // Steps are looked up by consecutive index from 0, and the first index that is not found ends
    // the walk.
    for (int index = 0; const MissionEvent* step = trophy.events.find(index); ++index)
        if (!step->isFinished)
            return step;
    return nullptr;
}

void TrophyPopup::updateAndOrderMissions() {
    auto trophies = shell::MissionEventManager::getMissionsByType(MissionType::Trophy);
    std::ranges::stable_sort(trophies, {}, standingOf);
    for (const Mission* trophy : trophies)
        missionIds.push_back(trophy->id);
    emptyPanel->setActive(trophies.empty());
    list->Show(0);
}

void TrophyPopup::SetCell(ICell& cell, int index) {
    static_cast<TrophyPopupListItem&>(cell).init(missionIds[index]);
    cell.node().opacity = list->isShownBefore ? 1 : 0;
    // Each new cell starts a step later than the last: the first at 0 s, the third at 0.10 s.
    if (!list->isShownBefore)
        showItemCreationEffect(cell.node(), kSecondsBetweenCells * animIndex++);
}

void TrophyPopup::UpdateCell(ICell& cell) {
    static_cast<TrophyPopupListItem&>(cell).show();
}

} // namespace spotkick::view
