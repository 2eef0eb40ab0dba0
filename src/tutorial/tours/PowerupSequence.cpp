/*
 * Guides the player from the power-up button to the remove button of the first slot, then to a
 * select button in the same popup. That last target is sought by a function step, because it
 * depends on what the list holds by then. If no row qualifies, the step is passed over and the
 * closing line follows.
 */
#include "tutorial/tours/PowerupSequence.h"

#include "foundation/config/UserSettings.h"
#include "screens/collection/powerups/PowerupSelectionItem.h"
#include "screens/collection/powerups/PowerupSelectionPopup.h"

namespace spotkick::tutorial {

using enum GuideLocation;
using namespace view;

constexpr int kLeastMatches = 7;

void PowerupSequence::createActions() {
    id = "PowerupSequence";
    add({onScreen("buttons/powerupBtn"), UpperLeft, "TUTO_SEQ_POWERUP_0"});
    add({inPopup(PopupType::PowerupSelection, "SelectedPanel/selected_0/removeBtn"), LowerRight, "TUTO_SEQ_POWERUP_1"});
    add([this] { showAddBtn(); });
    addClosingLine();
}

bool PowerupSequence::isAvailable() {
    const std::vector<model::PowerupData*> slots = UserSettings::instance().powerups();
    const auto isUsable = [](const model::PowerupData* held) { return held && held->isUnlocked() && held->amount > 0; };
    // An empty first slot has no remove button to light.
    return isDueOnMainScreen() && matchCount() >= kLeastMatches && slots.front() &&
           std::ranges::any_of(slots, isUsable);
}

void PowerupSequence::showAddBtn() {
    const Node* selectBtn = getPowerupItem();
    if (!selectBtn)
        return next();
    // The row may lie outside the visible part of the list, so it is centred before it is lit.
    selectBtn->getInParents<ScrollView>()->centreOn(*selectBtn);
    // The search itself serves as the locator, so a rebuilt list is searched again rather than a
    // stale node kept.
    focusOn({getPowerupItem, UpperLeft, "TUTO_SEQ_POWERUP_2"});
}

Node* PowerupSequence::getPowerupItem() {
    const auto* popup = dynamic_cast<PowerupSelectionPopup*>(BasePopup::getPopupByType(PopupType::PowerupSelection));
    if (!popup)
        return nullptr;
    for (const PowerupSelectionItem* row : popup->powerupList->node().getAll<PowerupSelectionItem>())
        if (row->selectBtn->node().activeInHierarchy() && row->powerupData->amount > 0)
            return &row->selectBtn->node();
    return nullptr;
}

} // namespace spotkick::tutorial
