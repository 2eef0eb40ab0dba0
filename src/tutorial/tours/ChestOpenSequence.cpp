/*
 * Follows the chest of the match just played from the result panel, through the start of its
 * timer, back to its slot and on to opening it. `isAvailable` lets the tour begin only while that
 * chest waits unstarted and no other chest is in the way. The later steps look the slot up again
 * by its id when they run, and the tour is cancelled if opening the chest cannot be paid for.
 */
#include "tutorial/tours/ChestOpenSequence.h"

#include "foundation/model/DataProxy.h"
#include "match/rules/Match.h"
#include "screens/collection/chests/ChestSlotActions.h"
#include "tutorial/tours/TutorialSequenceManager.h"

namespace spotkick::tutorial {

using enum GuideLocation;
using namespace view;

/// Empty when the last match's chest found no slot.
static std::string wonSlotId() {
    const model::ChestSlot* won = ChestSlotActions::chestState().lastMatchSlot();
    return won ? won->id : "";
}

void ChestOpenSequence::createActions() {
    id = "ChestOpenSequence";
    add({onScreen("panels/resultPanel/chestSlot"), UpperLeft, "TUTO_SEQ_CHEST_OPEN_0"});
    add({.control = inPopup(PopupType::ChestSlotDetail, "slotAvailablePanel/startBtn"),
         .guideLocation = UpperRight,
         .speakKey = "TUTO_SEQ_CHEST_OPEN_1",
         .onTap = OnTap::PressAndWait,
         .keepInView = popup(PopupType::ChestSlotDetail)});
    add({.control = onScreen("panels/resultPanel/leaveBtn"),
         .guideLocation = UpperRight,
         .speakKey = "TUTO_SEQ_CHEST_OPEN_2",
         .tapArea = TapArea::WholeLayer,
         .arrowRotation = 0});
    // The path holds the slot's id, so it is put together when the step runs, not when the steps
    // are listed.
    add([this] { showSlot(); });
    add([this] { showOpenBtn(); });
    addClosingLine();
}

bool ChestOpenSequence::isAvailable() {
    const game::Match* match = game::Match::getCurrMatch();
    // A slot id that is not empty also proves that `lastMatchSlot` is not null, which the lines
    // below rely on.
    if (isFinished() || !match || !match->isOver() || wonSlotId().empty() ||
        ChestSlotActions::chestState().getWaitingChestSlot())
        return false;
    // The bag of this match, still waiting in its slot: not one that an earlier match won, nor one opened since.
    const model::ChestSlot* won = ChestSlotActions::chestState().lastMatchSlot();
    const model::ChestSlot* waiting = ChestSlotActions::chestState().slots.find(wonSlotId());
    return won->roomName == match->roomName && waiting && !waiting->isStarted();
}

// The whole slot is lit, but a tap presses the button inside it.
void ChestOpenSequence::showSlot() {
    const Locator slot = onScreen("buttons/chestSlotsPanel/" + wonSlotId());
    focusOn({.control = slot,
             .guideLocation = UpperLeft,
             .speakKey = "TUTO_SEQ_CHEST_OPEN_3",
             .button = childOf(slot, "speedUpPanel/btn")});
}

void ChestOpenSequence::showOpenBtn() {
    const std::optional price = ChestSlotActions::openPrice(wonSlotId());
    // Without a price, or with one beyond the player's means, the tour ends here instead of
    // pointing at the button.
    if (!price || !model::DataProxy::gameState().canAfford(*price))
        return manager->cancelSequence();
    focusOn({.control = inPopup(PopupType::ChestSlotDetail, "slotAvailablePanel/openBtn"),
             .guideLocation = UpperRight,
             .speakKey = "TUTO_SEQ_CHEST_OPEN_4",
             .keepInView = popup(PopupType::ChestSlotDetail)});
}

} // namespace spotkick::tutorial
