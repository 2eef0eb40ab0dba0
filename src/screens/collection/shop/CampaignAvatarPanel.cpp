/*
 * Adds a list of contents to what the base panel shows for the offer. BundleContents supplies the
 * ranges of diamonds, gold and cards, and each kind that can occur gets a line cloned from a
 * sample.
 */
#include "screens/collection/shop/CampaignAvatarPanel.h"

#include "foundation/text/Translate.h"
#include "screens/collection/shop/OfferRules.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(CampaignAvatarPanel);

void CampaignAvatarPanel::showOffer(const model::AvatarBundleOffer& offer) {
    ShopAvatarBundlePanel::showOffer(offer);
    const BundleContents contents(offer);
    const int chests = static_cast<int>(offer.chestModels.size());
    // The chest count is exact, so it becomes a range with equal ends, such as 3 to 3, and fits
    // the same table.
    const std::pair<model::AmountRange, const char*> lines[] = {{{chests, chests}, "CHEST"},
                                                                {contents.diamonds, "DIAMOND"},
                                                                {contents.golds, "GOLD"},
                                                                {contents.cards, "PLAYER_CARD"}};
    for (const auto& [amount, key] : lines) {
        if (amount.most <= 0)
            continue;
        // The clone is activated by itself, so the sample can stay hidden in the layout.
        Node& line = descItemSample->clone(*descItemSample->parent());
        line.setActive(true);
        line.find("txt")->get<Text>()->setText(model::amountRangeText(amount) + " " + TranslateUpper(key));
    }
}

} // namespace spotkick::view
