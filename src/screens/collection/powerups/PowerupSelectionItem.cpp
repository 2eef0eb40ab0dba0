/*
 * Extends the power-up card with the choices of a selection list. After the base card is drawn,
 * the buttons and panels are set for a locked, used up or selectable power-up. Only an unlocked
 * one goes on to its levels; a locked one ends with the lock text.
 */
#include "screens/collection/powerups/PowerupSelectionItem.h"

#include "foundation/text/Translate.h"
#include "shell/LevelManager.h"

namespace spotkick::view {

constexpr Color kLockedTitle = Color::rgb(0x4A5072);

SPOTKICK_COMPONENT(PowerupSelectionItem);

void PowerupSelectionItem::show(const model::PowerupData& powerup, bool isSelected) {
    // The base show draws from this copy, so it must be set first.
    powerupData = powerup;
    PowerupItem::show();
    descTxt->setText(descriptionOf(powerup.type));

    const bool unlocked = powerup.isUnlocked();
    // An amount of 0 swaps the select button for the buy button, but a locked power-up keeps a
    // disabled select button.
    const bool usedUp = unlocked && powerup.amount <= 0;
    img->node().grey = isSelected || !unlocked;
    selectBtn->translate(isSelected && unlocked ? "SELECTED" : "SELECT");
    selectBtn->setInteractive(unlocked && !isSelected);
    selectBtn->setActive(!usedUp);
    buyBtn->setActive(usedUp);
    upgradeBtn->setActive(unlocked);
    statsPnl->setActive(unlocked);
    lockPanel->setActive(!unlocked);
    if (unlocked)
        return showLevels(powerup);

    // Comes after the base show, which has painted the rarity back that this replaces.
    setBackground(ImageCatalog::cardBackLocked, kLockedTitle);
    lockTxt->setText(
        Translate("UNLOCK_LEVEL", shell::LevelManager::getLevelByUnlockFeature(enumName(powerup.type)) + 1));
}

void PowerupSelectionItem::showLevels(const model::PowerupData& powerup) {
    // Null when there is no further level: the upgrade button is then disabled with an empty cost.
    const model::PowerupLevelData* next = powerup.nextLevelData();
    currLevelSecTxt->setText(Translate("SHORT_SECONDS", powerup.levelData().time));
    nextLevelSecTxt->setActive(next != nullptr);
    timeArrow->setActive(next != nullptr);
    upgradeBtn->setInteractive(next != nullptr);
    upgradeBtn->translate(next ? "UPGRADE" : "MAX_LEVEL");
    upgradeBtn->showCost(next ? next->requires_ : model::RequirementData{});
    if (next)
        nextLevelSecTxt->setText(Translate("SHORT_SECONDS", next->time));
}

} // namespace spotkick::view
