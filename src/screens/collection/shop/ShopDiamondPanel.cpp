/*
 * Draws a diamond pack with its picture, bonus and marks, and passes the offer on to the bubble if
 * the layout has one.
 */
#include "screens/collection/shop/ShopDiamondPanel.h"

#include "foundation/widgets/ImageCatalog.h"
#include "screens/collection/shop/OfferRules.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(ShopDiamondPanel);

void ShopDiamondPanel::showOffer(const model::DiamondOffer& offer) {
    img->setPicture(ImageCatalog::GetShopOfferSprite(offer).image);
    morePanel->setActive(offer.discount > 0);
    // 500 diamonds with a discount of 20 show +100; at zero the text is set but its panel is
    // hidden.
    moreTxt->setText("+" + std::to_string(percentOf(offer.amount, offer.discount)));
    popularPanel->setActive(offer.isPopular);
    bestOfferPanel->setActive(offer.isBestOffer);
    if (bubblePanel)
        bubblePanel->show(offer);
}

} // namespace spotkick::view
