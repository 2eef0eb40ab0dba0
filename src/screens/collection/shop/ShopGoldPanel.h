#pragma once

#include "screens/collection/shop/OfferPanel.h"

namespace spotkick::view {

/// A pack of gold.
class ShopGoldPanel : public OfferPanelOf<model::GoldOffer> {
    void showOffer(const model::GoldOffer& offer) override;

    Child<Image> img{this, "img"};
};

} // namespace spotkick::view
