/*
 * Draws one chest slot as empty, locked, waiting, counting down or ready, and sends the claim.
 * Each saved game state leads to updateVisual, which picks between show, showLock and clear.
 * Between saves, fixedUpdate keeps the countdown moving and redraws the slot when it ends. Each
 * change of state starts from clear, so a panel of the former state can't remain.
 */
#include "screens/collection/chests/ChestSlotItem.h"

#include "foundation/model/DataProxy.h"
#include "foundation/text/TimeFormat.h"
#include "online/ServerConnector.h"
#include "screens/collection/chests/ChestSlotActions.h"
#include "screens/collection/chests/ChestSlotDetailPopup.h"
#include "screens/collection/rewards/ShowReward.h"
#include "screens/collection/shop/OfferRules.h"
#include "shell/ShopManager.h"

namespace spotkick::view {

using namespace model;

SPOTKICK_COMPONENT(ChestSlotItem);

void ChestSlotItem::start() {
    const BaseOffer* extraSlot = shell::ShopManager::getOfferById(offerId::kExtraChestSlot);
    buyBtn->setInteractive(extraSlot != nullptr);
    if (extraSlot)
        buyBtn->showCost(extraSlot->require);
    buyBtn->onClick.connect([] { confirmAndBuy(offerId::kExtraChestSlot); });
    for (Button* button : {startBtn.get(), speedUpBtn.get()})
        button->onClick.connect([this] { openChestSlot(slotId()); });
    claimBtn->onClick.connect(*this, &ChestSlotItem::claim);

    updateVisual();
    DataProxy::instance().onGameStateSaved.connect(*this, &ChestSlotItem::updateVisual);
}

void ChestSlotItem::updateVisual() {
    const ChestState& chests = ChestSlotActions::chestState();
    if (const ChestSlot* slot = chests.slots.find(slotId()))
        return show(*slot);
    // While the slot still holds its chest the flag stays as it is, so a state saved before the
    // claim goes through doesn't allow a second claim.
    isClaimed = false;
    if (slotId() == ChestState::slotKey(ChestState::kSlotCount - 1) && !chests.extraSlot)
        showLock();
    else
        clear();
}

// The slot is taken by value because fixedUpdate passes *data, and clear resets data before the
// copy is moved back in. A reference would be left pointing at a destroyed value.
void ChestSlotItem::show(ChestSlot slot) {
    clear();
    data = std::move(slot);
    chestVisual->show(data->model.imgType, data->model.category);
    emptySlotTxt->setActive(false);
    if (!data->isStarted()) {
        notStartedPanel->setActive(true);
        intervalTxt->setText(ToTimeRemainStandard(data->interval));
    } else if (data->isReady(DataProxy::timeInSeconds())) {
        readyOpenPanel->setActive(true);
        readyGlow->setActive(true);
    } else {
        speedUpPanel->setActive(true);
        reduceTimeTxt->setText(ChestSlotActions::timeSavedByVideo().value_or(""));
        timeTxt->setText(ToTimeRemainUntil(data->openTime));
    }
}

void ChestSlotItem::clear() {
    data.reset();
    chestVisual->hide();
    timeTxt->setText({});
    emptySlotTxt->setActive(true);
    for (const auto* panel : {&speedUpPanel, &readyOpenPanel, &notStartedPanel, &lockPanel, &readyGlow})
        (*panel)->setActive(false);
}

void ChestSlotItem::showLock() {
    clear();
    emptySlotTxt->setActive(false);
    lockPanel->setActive(true);
}

void ChestSlotItem::fixedUpdate() {
    if (!data || !speedUpPanel->activeSelf())
        return;
    if (data->isReady(DataProxy::timeInSeconds()))
        show(*data);
    else
        timeTxt->setText(ToTimeRemainUntil(data->openTime));
}

void ChestSlotItem::claim() {
    // The exchange returns the old value, so a second tap finds true and sends nothing.
    if (std::exchange(isClaimed, true))
        return;
    // The reply may find the item gone, so the handle is tested before use; on success the reward
    // is shown either way.
    net::backEnd().callClaimMatchRewardChest(slotId(), [view = Handle(*this)](bool success, const net::Reply& reply) {
        if (success)
            showClaimedReward(reply, {});
        else if (view)
            view->isClaimed = false;
    });
}

} // namespace spotkick::view
