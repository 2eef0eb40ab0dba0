/*
 * Adds bonus, popular and best-offer marks to the common offer panel; showOffer sets them anew, so
 * a reused panel keeps no mark from the offer before.
 */
#pragma once

#include "screens/collection/shop/OfferPanel.h"
#include "screens/collection/shop/ShopBubblePanel.h"

namespace spotkick::view {

/// A pack of diamonds, with its bonus.
class ShopDiamondPanel : public OfferPanelOf<model::DiamondOffer> {
    void showOffer(const model::DiamondOffer& offer) override;

    Child<Image> img{this, "img"};
    Child<> morePanel{this, "morePanel"};
    Child<Text> moreTxt{this, "moreTxt"};
    Child<> popularPanel{this, "popularPanel"};
    Child<> bestOfferPanel{this, "bestOfferPanel"};
    // The one part here that a layout may leave out, so it is tested before use.
    OptionalChild<ShopBubblePanel> bubblePanel{this, "bubblePanel"};
};

} // namespace spotkick::view
