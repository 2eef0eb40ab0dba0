/*
 * Spreads a bundle over the chest items that the layout provides and hands its diamonds and gold
 * to the resource panel.
 */
#include "screens/collection/shop/CampaignMixPanel.h"

#include "screens/collection/shop/CampaignMixPanelItem.h"
#include "screens/collection/shop/OfferRules.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(CampaignMixPanel);
SPOTKICK_COMPONENT(ShopDiamondBundlePanel);

void CampaignMixPanel::showOffer(const model::BaseBundleOffer& offer) {
    const BundleContents contents(offer);
    const std::vector chestItems = node().getAll<CampaignMixPanelItem>();
    // The layout sets the limit: with three items and two kinds of chest the third item is hidden,
    // and kinds beyond the last item are not shown.
    for (size_t i = 0; i < chestItems.size(); ++i) {
        chestItems[i]->setActive(i < contents.chests.size());
        if (i < contents.chests.size())
            chestItems[i]->show(*contents.chests[i].model, contents.chests[i].count);
    }
    resourcePanel->show(contents.diamonds, contents.golds);
    fill(oldCostTxt, oldPriceLabel(offer, 0));
}

} // namespace spotkick::view
