/*
 * Shows one stadium as a list row. show fills it from the stadium and the player's inventory and
 * leaves it deselected; select and deselect then switch the highlight through showSelected. The
 * row doesn't know about its neighbours, so whoever owns the list must deselect the others.
 */
#include "screens/collection/stadium/StadListItem.h"

#include "foundation/model/DataProxy.h"
#include "screens/collection/stadium/StadPopup.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(StadListItem);

void StadListItem::show(const model::StadItemData& stadium) {
    stadId = stadium.id;
    titleTxt->setText(stadium.translatedTitle());
    fanBonusTxt->setText(std::to_string(stadium.fanRatio) + "%");
    coinBonusTxt->setText(std::to_string(stadium.goldRatio) + "%");
    stadImg->setPicture(StadPopup::GetStadTexture(stadium.id, StadPicture::Thumbnail));

    const bool owned = model::UserInventoryState::getFromInventory(stadium.id) != nullptr;
    const int unlockLevel = model::GameItem::GetUnlockLevelById(stadium.id);
    stadImg->node().grey = !owned;
    readyPanel->setActive(owned);
    // A stadium that is not owned and has a negative unlock level shows neither panel.
    lockPanel->setActive(!owned && unlockLevel >= 0);
    // Levels count from 0 in the data and from 1 on screen: 4 is shown as 5.
    unlockTxt->setText(TranslateUpper("UNLOCK_LEVEL", unlockLevel + 1));
    deselect();
}

void StadListItem::select() {
    node().bringToFront();
    showSelected(true);
    // A scale tween still running would compete with the new one, which shrinks the picture from
    // 1.5 to 1.
    tween::killAll(stadImg->node());
    stadImg->node().setScale(1.5f);
    tween::scale(stadImg->node(), 1, 0.4f);
}

void StadListItem::deselect() {
    showSelected(false);
}

void StadListItem::showSelected(bool selected) {
    selectedImg->setActive(selected);
    backImg->setActive(!selected);
    selectBtn->translate(selected ? "SELECTED" : "SELECT");
    selectBtn->setInteractive(!selected);
}

} // namespace spotkick::view
