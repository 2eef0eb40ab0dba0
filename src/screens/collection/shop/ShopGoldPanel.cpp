/*
 * Adds the offer's picture to what OfferPanel::show has already drawn for a gold pack.
 */
#include "screens/collection/shop/ShopGoldPanel.h"

#include "foundation/widgets/ImageCatalog.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(ShopGoldPanel);

void ShopGoldPanel::showOffer(const model::GoldOffer& offer) {
    img->setPicture(ImageCatalog::GetShopOfferSprite(offer).image);
}

} // namespace spotkick::view
