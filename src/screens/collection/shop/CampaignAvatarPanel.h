#pragma once

#include "screens/collection/shop/ShopAvatarBundlePanel.h"

namespace spotkick::view {

/// An avatar's bundle with a line for each thing that it holds.
class CampaignAvatarPanel : public ShopAvatarBundlePanel {
    void showOffer(const model::AvatarBundleOffer& offer) override;

    Child<> descItemSample{this, "descItemSample"};
};

} // namespace spotkick::view
