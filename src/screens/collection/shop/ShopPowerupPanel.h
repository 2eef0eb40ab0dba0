/*
 * Declares the shop panel for a power-up offer, which plugs into the shared offer panel by
 * overriding showOffer for its own offer type.
 */
#pragma once

#include "screens/collection/shop/OfferPanel.h"

namespace spotkick::view {

/// Uses of one power-up.
class ShopPowerupPanel : public OfferPanelOf<model::PowerupOffer> {
    void showOffer(const model::PowerupOffer& offer) override;

    Child<Image> img{this, "img"};
    Child<Text> amountTxt{this, "amountTxt"};
    Child<Text> nameTxt{this, "nameTxt"};
};

} // namespace spotkick::view
