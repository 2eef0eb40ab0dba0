/*
 * Walks from the shop button past a special and a daily offer to the free chest. The two offer
 * steps are functions: one leaves itself out when its slot has no offer, the other first switches
 * the open shop to its deals tab. A slot's id serves both to find its offer and as the last part
 * of its node's path.
 */
#include "tutorial/tours/ShopSequence.h"

#include "screens/collection/shop/ShopPopup.h"
#include "shell/ShopManager.h"

namespace spotkick::tutorial {

using enum GuideLocation;
using namespace view;
using shell::ShopManager;

constexpr int kLeastMatches = 8;
constexpr const char* kSpecialOfferSlot = "s_0_0";
constexpr const char* kFreeChestSlot = "s_1_0";

static Locator shopSlot(const std::string& slotId) {
    return inPopup(PopupType::Shop, "Scroll View/Content/" + slotId);
}

void ShopSequence::createActions() {
    id = "ShopSequence";
    add({onScreen("buttons/shopBtn"), LowerRight, "TUTO_SEQ_SHOP_2"});
    add([this] { showSpecialOffers(); });
    add([this] { showDailyOffers(); });
    add({shopSlot(kFreeChestSlot), LowerRight, "TUTO_SEQ_SHOP_5", OnTap::PressAndWait});
    addClosingLine();
}

bool ShopSequence::isAvailable() {
    // The chest's offer is looked up only after the shop reports that it is initialized.
    if (!isDueOnMainScreen() || matchCount() < kLeastMatches || !ShopManager::instance().isShopInitialized)
        return false;
    const model::BaseOffer* freeChest = ShopManager::findOfferInSlot(kFreeChestSlot);
    // The last step presses this slot, so the tour is not offered once the chest is purchased.
    return freeChest && !freeChest->isPurchased;
}

void ShopSequence::showSpecialOffers() {
    // A slot without an offer is hidden.
    if (!ShopManager::findOfferInSlot(kSpecialOfferSlot))
        return next();
    focusOn({shopSlot(kSpecialOfferSlot), LowerRight, "TUTO_SEQ_SHOP_3", OnTap::JustGoOn});
}

void ShopSequence::showDailyOffers() {
    if (auto* shop = dynamic_cast<ShopPopup*>(BasePopup::getPopupByType(PopupType::Shop)))
        shop->menuToggleHandler(ShopTab::Deals, ShopPopup::Move::Jump);
    focusOn({shopSlot("s_1_1"), LowerRight, "TUTO_SEQ_SHOP_4", OnTap::JustGoOn});
}

} // namespace spotkick::tutorial
