/*
 * Switches one slot between its looks: filled, empty, locked and for sale. clear returns it to the
 * empty look, and show, showLocked and showBuy build on that without hiding each other's parts, so
 * a caller clears the slot before choosing a new look.
 */
#include "screens/collection/powerups/PowerupSlotItem.h"

#include "engine/layout/Stack.h"
#include "engine/time/Tween.h"
#include "foundation/text/Translate.h"
#include "shell/LevelManager.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(PowerupSlotItem);

void PowerupSlotItem::show() {
    // An empty slot keeps the look that clear gave it.
    if (!powerupData)
        return;
    PowerupItem::show();
    showFilled(true);
}

void PowerupSlotItem::clear() {
    PowerupItem::clear();
    showFilled(false);
    lockPanel->setActive(false);
    if (buyBtn)
        buyBtn->setActive(false);
}

// Exactly one of the picture and the add image is active.
void PowerupSlotItem::showFilled(bool filled) {
    img->setActive(filled);
    addImg->setActive(!filled);
    if (titleImg)
        titleImg->setActive(filled);
    if (removeBtn)
        removeBtn->setActive(filled);
}

void PowerupSlotItem::showLocked() {
    lockPanel->setActive(true);
    // The level found is shown one higher, so a result of 4 reads as 5.
    lockTxt->setText(Translate("UNLOCK_LEVEL", shell::LevelManager::getLevelByUnlockFeature("SecondPowerup") + 1));
    addImg->setActive(false);
}

void PowerupSlotItem::showBuy(const model::RequirementData& cost) {
    addImg->setActive(false);
    if (!buyBtn)
        return;
    buyBtn->setActive(true);
    buyBtn->showCost(cost);
}

void PowerupSlotItem::showUpAnim() {
    // A row places its children by their order, so only a slot that is placed by hand can come to the front.
    if (!node().parent()->get<Stack>())
        node().bringToFront();
    // Brings a running tween to its end first, so the punch starts from the resting scale and
    // quick repeats don't add up.
    tween::finishAll(node());
    tween::punchScale(node(), {.amount = Vec2::all(0.2f), .seconds = 0.3f, .vibrato = 5});
}

void PowerupSlotItem::shakeAnim() {
    if (!powerupData)
        return;
    tween::finishAll(node());
    tween::shakeRotation(node(), {.strength = 45, .seconds = 0.5f, .vibrato = 30, .randomness = 45});
}

} // namespace spotkick::view
