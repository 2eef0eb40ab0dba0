#pragma once

#include "screens/collection/shop/BundleResources.h"
#include "screens/collection/shop/OfferPanel.h"

namespace spotkick::view {

/// A bundle as its chests, counted by kind, and its resources.
class CampaignMixPanel : public OfferPanelOf<model::BaseBundleOffer> {
protected:
    void showOffer(const model::BaseBundleOffer& offer) override;

private:
    Child<BundleResources> resourcePanel{this, "resourcePanel"};
};

/// The same in a slot of the shop, which has to be given a diamond bundle.
class ShopDiamondBundlePanel : public CampaignMixPanel {
    bool accepts(const model::BaseOffer& offer) const override {
        return offer.type == model::OfferType::DiamondBundle && CampaignMixPanel::accepts(offer);
    }
};

} // namespace spotkick::view
