/*
 * Takes every offer, so show always succeeds, and pictures it with the chest that getImgType
 * selects; it derives from OfferPanel directly, as no single type is required.
 */
#pragma once

#include "screens/collection/chests/ChestVisual.h"
#include "screens/collection/shop/OfferPanel.h"

namespace spotkick::view {

/// Any offer, pictured as a chest.
class ShopChestPanel : public OfferPanel {
    bool accepts(const model::BaseOffer&) const override { return true; }
    void showContents(const model::BaseOffer& offer) override { chest->show(offer.getImgType()); }

    Child<ChestVisual> chest{this, "chest"};
};

} // namespace spotkick::view
