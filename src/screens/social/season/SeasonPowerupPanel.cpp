/*
 * Draws the chosen power-ups into three slots, then marks the second as locked or the third as for
 * sale if they are not unlocked. The panel redraws itself when the selection popup is destroyed.
 */
#include "screens/social/season/SeasonPowerupPanel.h"

#include "foundation/config/UserSettings.h"
#include "foundation/model/DataProxy.h"
#include "foundation/ui/BasePopup.h"
#include "screens/collection/shop/OfferRules.h"
#include "shell/ShopManager.h"

namespace spotkick::view {
namespace {

const model::BaseOffer* thirdSlotOffer() {
    return shell::ShopManager::getOfferById(model::offerId::kThirdPowerupSlot);
}

} // namespace

SPOTKICK_COMPONENT(SeasonPowerupPanel);

void SeasonPowerupPanel::init() {
    powerupBtn->onClick.connect(
        [this] { openPopup(PopupType::PowerupSelection).onDestroyCallback = guard([this] { updateVisual(); }); });
    // The buy button is optional, so a layout without one is accepted.
    if (selectedPower_2->buyBtn)
        selectedPower_2->buyBtn->onClick.connect([] { confirmAndBuy(model::offerId::kThirdPowerupSlot); });
}

void SeasonPowerupPanel::updateVisual() {
    const std::vector<model::PowerupData*> chosen = UserSettings::instance().powerups();
    for (size_t index = 0;
         PowerupSlotItem * slot : {selectedPower_0.get(), selectedPower_1.get(), selectedPower_2.get()}) {
        slot->clear();
        // Slots and choices share the index, so the list needs at least three entries; a null one
        // leaves its slot cleared.
        if (const model::PowerupData* powerup = chosen[index++])
            slot->powerupData = *powerup;
        slot->show();
    }
    const model::UnlockedFeatures& unlocked = model::DataProxy::gameState().unlockedFeatures;
    if (!unlocked.SecondPowerup)
        selectedPower_1->showLocked();
    // With the third slot unlocked, or no such offer, the slot stays as the loop drew it.
    if (const model::BaseOffer* offer = unlocked.ThirdPowerup ? nullptr : thirdSlotOffer())
        selectedPower_2->showBuy(offer->require);
}

} // namespace spotkick::view
