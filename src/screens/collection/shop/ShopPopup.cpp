/*
 * Runs the shop as one scrolling row of slots with four tabs. Opening it may have to wait for
 * ShopManager: until then the popup is transparent and a wait popup is open, and onShopInitialized
 * reveals it. updateVisual matches slots to offers by node name, and runs again when the game
 * state is saved. Tabs and scrolling drive each other: a tab starts a slide, and scrolling by hand
 * marks the nearest tab, while a running slide keeps the marking off.
 */
#include "screens/collection/shop/ShopPopup.h"

#include "core/Log.h"
#include "engine/scene/Scene.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/model/DataProxy.h"
#include "screens/collection/shop/OfferPanel.h"
#include "screens/collection/shop/OfferRules.h"
#include "screens/collection/shop/ShopConfirmPopup.h"
#include "screens/home/video/WatchVideoPopup.h"
#include "shell/ShopManager.h"

namespace spotkick::view {

using namespace model;
using shell::ShopManager;

namespace {

constexpr float kSlideSeconds = 0.4f;
/// Along the scroll, by tab. The widths of the layout's sections follow from these.
constexpr float kTabPositions[] = {0, 0.4f, 0.7f, 1};

bool isBundle(OfferType type) {
    return type == OfferType::DiamondBundle || type == OfferType::AvatarBundle || type == OfferType::MixBundle;
}

void onSlotTapped(const std::string& slotId) {
    // Looked up at the tap, not kept from the drawing, so the slot's present offer is used.
    const BaseOffer* offer = ShopManager::getOfferBySlotId(slotId);
    if (!offer)
        return;
    log::info("offer id: {0}, crossId: {1}, type: {2}", offer->id, offer->crossStoreId, enumName(offer->type));
    AnalyticsManager::ShopOfferAction(ShopOfferActionType::Selected, *offer);

    // A free AdBundle plays a video. Other free offers, and money offers that are no bundle, go
    // straight to buyOffer; bundles for money and offers priced in diamonds or gold ask for
    // confirmation first.
    const bool isFree = !offer->isPaid() && offer->isFreeCost;
    if (isFree && offer->type == OfferType::AdBundle)
        watchVideo(VideoRewardType::AdChest);
    else if (isFree || (offer->isPaid() && !isBundle(offer->type)))
        buyOffer(offer->id);
    else
        confirmPurchase(*offer, [id = offer->id] { buyOffer(id); });
}

const Scene scenes[] = {{"Shop", [] { openShop(ShopTab::Offers); }},
                        {"ShopDeals", [] { openShop(ShopTab::Deals); }},
                        {"ShopPacks", [] { openShop(ShopTab::Packs); }},
                        {"ShopResources", [] { openShop(ShopTab::Resources); }}};

} // namespace

SPOTKICK_COMPONENT(ShopPopup);

void ShopPopup::show(ShopTab tab) {
    isFullScreenPopup = true;
    BasePopup::show({.animate = true, .hideOtherPopupus = true});
    ShopManager& shop = ShopManager::instance();
    if (shop.isInitializedFailed)
        return remove();
    if (!shop.isShopInitialized) {
        // The updateVisual below returns early in this state, so the slots stay undrawn until
        // initialisation.
        node().opacity = 0;
        waitPopup = openPopup(PopupType::Wait);
    }
    updateVisual();

    // The index serves as the ShopTab, so toggles, kTabPositions and the enum must share one
    // order.
    for (size_t i = 0; i < toggles.size(); ++i)
        toggles[i]->onClick.connect([this, i] { menuToggleHandler(static_cast<ShopTab>(i), Move::Slide); });
    menuToggleHandler(tab, Move::Slide);
    scrollView->onScrolled.connect(*this, &ShopPopup::markTabInView);
    shop.onShopInitialized.connect(*this, &ShopPopup::onShopInitialized);
    DataProxy::instance().onGameStateSaved.connect(*this, &ShopPopup::updateVisual);
}

void ShopPopup::onShopInitialized() {
    // If the shop is still not initialised there is nothing to show, so the popup closes, and
    // onDestroy takes the wait popup with it.
    if (!ShopManager::instance().isShopInitialized)
        return remove();
    node().opacity = 1;
    updateVisual();
}

void ShopPopup::onDestroy() {
    // Not at once: this may be the stage clearing all the popups.
    if (waitPopup)
        waitPopup->after(0, [wait = waitPopup.get()] { wait->remove(); });
}

void ShopPopup::updateVisual() {
    if (!ShopManager::instance().isShopInitialized)
        return;
    if (waitPopup)
        waitPopup->remove();
    for (OfferPanel* panel : scrollView->content().getAll<OfferPanel>()) {
        Node& slot = panel->node();
        const BaseOffer* offer = ShopManager::findOfferInSlot(slot.name);
        slot.setActive(offer != nullptr);
        Signal<>& onClick = slot.get<Button>()->onClick;
        // Redrawing would otherwise add a second handler, and one tap would act twice. A slot
        // whose panel refuses the offer stays active but gets no handler.
        onClick.clear();
        if (offer && panel->show(*offer))
            onClick.connect([&slot] { onSlotTapped(slot.name); });
    }
}

void ShopPopup::menuToggleHandler(ShopTab tab, Move move) {
    const auto index = static_cast<size_t>(tab);
    toggles[index]->setOn(true);
    // Two slides at once would both set the position, so the old one is ended first.
    slide.kill();
    slide = tween::value(*this, scrollView->normalizedPosition(), kTabPositions[index], kSlideSeconds,
                         [this](float position) { scrollView->setNormalizedPosition(position); });
    if (move == Move::Jump)
        slide.finish();
}

void ShopPopup::markTabInView() {
    // A slide from Offers to Resources would otherwise mark the tabs it passes.
    if (slide.active())
        return;
    // At 0.5 the distances are 0.5, 0.1, 0.2 and 0.5, so Deals is marked; a tie goes to the
    // earlier tab.
    const float* nearest = std::ranges::min_element(
        kTabPositions, {}, [this](float position) { return std::abs(position - scrollView->normalizedPosition()); });
    toggles[nearest - kTabPositions]->setOn(true);
}

void openShop(ShopTab tab) {
    // Removed before the new one is created, so that the lookup cannot find the new popup.
    if (BasePopup* open = BasePopup::getPopupByType(PopupType::Shop))
        open->remove();
    BasePopup::createPopup<ShopPopup>(PopupType::Shop).show(tab);
}

} // namespace spotkick::view
