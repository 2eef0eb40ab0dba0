/*
 * Asks before a purchase: shows title, description, picture and the one button that suits the way
 * of paying. Pressing it runs the caller's callback and closes the popup; the popup itself buys
 * nothing, so what confirming means rests with the caller.
 */
#include "screens/collection/shop/ShopConfirmPopup.h"

#include "engine/scene/Scene.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/model/GameItem.h"
#include "foundation/widgets/ImageCatalog.h"
#include "screens/collection/shop/OfferRules.h"
#include "shell/ShopManager.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(ShopConfirmPopup);

static const Scene scenes[] = {
    {"ShopConfirm", [] { confirmPurchase(*shell::ShopManager::getOfferBySlotId("s_1_8"), [] {}); }},
    {"ShopConfirmAvatar", [] { confirmPurchase(*shell::ShopManager::getOfferBySlotId("s_0_1"), [] {}); }},
    {"ShopConfirmChestSlot",
     [] { confirmPurchase(*shell::ShopManager::getOfferById(model::offerId::kExtraChestSlot), [] {}); }},
    {"ShopConfirmPowerupSlot",
     [] { confirmPurchase(*shell::ShopManager::getOfferById(model::offerId::kThirdPowerupSlot), [] {}); }}};

void ShopConfirmPopup::show(const model::BaseOffer& offer, std::function<void()> onConfirmed) {
    BasePopup::show({.animate = true});
    titleTxt->setText(offer.translatedTitle());
    descTxt->setText(offer.stylizedDesc());

    // Money first, then diamonds, and gold for what remains, so an offer with both currencies gets
    // the diamond button.
    CustomButton& buyBtn = offer.isPaid() ? *priceBtn : offer.require.diamonds > 0 ? *diamBtn : *goldBtn;
    buyBtn.setActive(true);
    showPrice(buyBtn, offer);
    buyBtn.onClick.connect([this, onConfirmed = std::move(onConfirmed)] {
        // Must hold a callable, as an empty std::function throws when called.
        onConfirmed();
        AnalyticsManager::ButtonLog("buy", ButtonOn::Popup);
        remove();
    });

    const ImageCatalog::OfferSprite sprite = ImageCatalog::GetShopOfferSprite(offer);
    img->setPicture(sprite.image);
    // An image wins over an avatar, and the pose appears when there is neither.
    avatar->setActive(!sprite.image && sprite.avatar);
    poseImg->setActive(!sprite.image && !sprite.avatar);
    if (sprite.avatar)
        avatar->loadSkin(sprite.avatar->id);
}

// The offer is read only during this call, while the callback stays with the button until the
// press, so it should capture by value what may be gone by then.
void confirmPurchase(const model::BaseOffer& offer, std::function<void()> onConfirmed) {
    BasePopup::createPopup<ShopConfirmPopup>(PopupType::ShopConfirm).show(offer, std::move(onConfirmed));
}

} // namespace spotkick::view
