/*
 * Builds the popup for a shortfall from a text, a picture and a button that leads to a shop tab.
 * For a currency, show then looks for an offer near the missing amount and lets propose put it on
 * a buy button; for cards there is only the way to the shop.
 */
#include "screens/collection/shop/ResourceRequirePopup.h"

#include "engine/scene/Scene.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/widgets/ImageCatalog.h"
#include "screens/collection/shop/OfferRules.h"
#include "screens/collection/shop/ShortfallText.h"
#include "shell/ShopManager.h"

namespace spotkick::view {

using namespace model;
using shell::ShopManager;

SPOTKICK_COMPONENT(ResourceRequirePopup);

static const Scene scenes[] = {
    {"ResourceRequire", [] { ResourceRequirePopup::create().show(Currency::Gold, 1300); }},
    {"ResourceRequireDiamonds", [] { ResourceRequirePopup::create().show(Currency::Diamond, 120); }},
    {"ResourceRequireCards", [] { ResourceRequirePopup::create().showCardRequire(8); }}};

void ResourceRequirePopup::show(Currency currency, int missingAmount) {
    const bool isDiamond = currency == Currency::Diamond;
    open(shortfallText(currency, missingAmount), isDiamond ? "diamond/5" : "gold/5",
         isDiamond ? ShopTab::Packs : ShopTab::Resources);
    const OfferType type = isDiamond ? OfferType::Diamond : OfferType::Gold;
    // Without a matching offer the popup keeps the general picture set by open, and no buy button
    // is switched on here. A diamond offer goes on the money button, a gold offer on the diamond
    // button.
    if (const BaseOffer* offer = ShopManager::getOfferByNearAmountByType(missingAmount, type))
        propose(*offer, isDiamond ? *priceBtn : *diamBtn);
    ShopManager::instance().onBuyProduct.connect(*this, &ResourceRequirePopup::remove);
}

void ResourceRequirePopup::showCardRequire(int missingCards) {
    open(missingCardsText(missingCards), ImageCatalog::upgradeTokenSpr, ShopTab::Packs);
}

void ResourceRequirePopup::open(std::string desc, std::string_view picture, ShopTab tab) {
    BasePopup::show({.animate = true});
    descTxt->setText(std::move(desc));
    img->setPicture(picture);
    visitBtn->onClick.connect([this, tab] {
        AnalyticsManager::ButtonLog("visit", ButtonOn::Popup);
        openShop(tab);
        remove();
    });
}

void ResourceRequirePopup::propose(const BaseOffer& offer, CustomButton& buyBtn) {
    amountTxt->setText(std::to_string(offer.amount));
    // Replaces the general picture that open has set, so open must come first.
    img->setPicture(ImageCatalog::GetShopOfferSprite(offer).image);
    buyBtn.setActive(true);
    showPrice(buyBtn, offer);
    // Keeps a copy of the id, as the handler runs long after the offer reference was passed in.
    buyBtn.onClick.connect([this, id = offer.id] {
        selectAndBuy(id);
        remove();
    });
}

} // namespace spotkick::view
