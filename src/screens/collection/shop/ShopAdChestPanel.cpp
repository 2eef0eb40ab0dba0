/*
 * Draws the videos left of an AdBundleOffer and counts the offer as claimed once watchCount
 * reaches its limit, whatever isOneTimePurchase says.
 */
#include "screens/collection/shop/ShopAdChestPanel.h"

#include "foundation/ui/HelperFunctions.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(ShopAdChestPanel);

void ShopAdChestPanel::showOffer(const model::AdBundleOffer& offer) {
    showCount(*videosLeft, offer.watchCountLimit - offer.watchCount);
}

bool ShopAdChestPanel::isClaimed(const model::BaseOffer& offer) const {
    // The cast relies on accepts, which show calls before this.
    const auto& video = static_cast<const model::AdBundleOffer&>(offer);
    return video.watchCount >= video.watchCountLimit;
}

} // namespace spotkick::view
