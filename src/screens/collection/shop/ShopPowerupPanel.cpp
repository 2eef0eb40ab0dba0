/*
 * Fills the shop panel of a power-up offer: the card back follows the offer's category, the
 * picture and upper-case title its power type.
 */
#include "screens/collection/shop/ShopPowerupPanel.h"

#include "foundation/text/Casing.h"
#include "foundation/widgets/ImageCatalog.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(ShopPowerupPanel);

void ShopPowerupPanel::showOffer(const model::PowerupOffer& offer) {
    backImg->setPicture(ImageCatalog::cardBackOf(offer.category));
    img->setPicture(ImageCatalog::GetPowerupCard(offer.powerType));
    // An amount of 5 reads "5x".
    amountTxt->setText(std::to_string(offer.amount) + "x");
    nameTxt->setText(ToUpper(model::translatedTitle(offer.powerType)));
}

} // namespace spotkick::view
