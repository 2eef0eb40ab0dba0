#pragma once

#include "screens/collection/shop/OfferPanel.h"

namespace spotkick::view {

/// The chest for a video, which closes when the day's videos have been watched.
class ShopAdChestPanel : public OfferPanelOf<model::AdBundleOffer> {
    void showOffer(const model::AdBundleOffer& offer) override;
    bool isClaimed(const model::BaseOffer& offer) const override;

    Child<> videosLeft{this, "videosLeft"};
};

} // namespace spotkick::view
