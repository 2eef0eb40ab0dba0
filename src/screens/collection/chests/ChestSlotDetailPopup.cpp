/*
 * Shows one chest slot and offers the ways to open it, leaving the requests to ChestSlotActions.
 * The public show stores the key, connects the buttons and draws once; after that each saved game
 * state draws the popup again. It closes after a request that went ahead or a redraw that finds
 * the chest gone.
 */
#include "screens/collection/chests/ChestSlotDetailPopup.h"

#include "foundation/model/DataProxy.h"
#include "foundation/text/TimeFormat.h"
#include "screens/collection/chests/ChestSlotActions.h"
#include "screens/home/video/WatchVideoPopup.h"

namespace spotkick::view {

using namespace model;

SPOTKICK_COMPONENT(ChestSlotDetailPopup);

void ChestSlotDetailPopup::show(std::string slot) {
    BasePopup::show({.animate = true, .hideOtherPopupus = true});
    // The key is stored first, since the handlers and the redraw below read it.
    slotId = std::move(slot);
    slotAvailablePanel->setActive(!slotId.empty());
    slotsFullPanel->setActive(slotId.empty());

    // The reply may come after the popup has closed, hence the guard around the callback that
    // removes it.
    startBtn->onClick.connect([this] { ChestSlotActions::start(slotId, guard([this] { remove(); })); });
    openBtn->onClick.connect(*this, &ChestSlotDetailPopup::openNow);
    openLastMatchBtn->onClick.connect(*this, &ChestSlotDetailPopup::openNow);
    reduceTimeBtn->onClick.connect([this] { watchVideo(VideoRewardType::ChestAdTimeBoost, {{"slot", slotId}}); });
    playBtn->onClick.connect([this] {
        if (ChestSlotActions::play())
            remove();
    });
    DataProxy::instance().onGameStateSaved.connect(*this, &ChestSlotDetailPopup::updateVisual);
    updateVisual();
}

void ChestSlotDetailPopup::updateVisual() {
    const ChestSlot* slot = ChestSlotActions::slotOf(slotId);
    if (!slot)
        return remove();
    titleTxt->setText(slot->model.translatedCategory());
    chestVisual->show(slot->model.imgType);
    entityPanel->show(slot->model);

    CustomButton& open = slotId.empty() ? *openLastMatchBtn : *openBtn;
    const std::optional price = ChestSlotActions::openPrice(slotId);
    open.setInteractive(price.has_value());
    // Without a price the button is disabled and gets an empty cost.
    open.showCost(price.value_or(RequirementData{}));
    if (!slotId.empty())
        showTimer(*slot);
}

void ChestSlotDetailPopup::showTimer(const ChestSlot& slot) {
    startBtn->setActive(!slot.isStarted());
    reduceTimeBtn->setActive(slot.isStarted());
    timePanel->setActive(slot.isStarted());
    if (!slot.isStarted())
        return startBtn->iconTxt->setText(ToTimeRemainStandard(slot.interval));

    const std::optional saved = ChestSlotActions::timeSavedByVideo();
    // With a limit of 3, counts 0 to 2 leave the button enabled and a count of 3 disables it; a
    // missing offer disables it too.
    reduceTimeBtn->setInteractive(saved && slot.adWatchCount < DataProxy::config().chestSlotAdCountLimit);
    reduceTimeBtn->iconTxt->setText(saved.value_or(""));
    timeDescTxt->setText(ToTimeRemainUntil(slot.openTime));
}

void ChestSlotDetailPopup::openNow() {
    if (ChestSlotActions::openNow(slotId))
        remove();
}

void openChestSlot(std::string slotId) {
    BasePopup::createPopup<ChestSlotDetailPopup>(PopupType::ChestSlotDetail).show(std::move(slotId));
}

} // namespace spotkick::view
