#include "screens/collection/shop/CampaignAvatarPanel.h"

#include "foundation/text/TextFormat.h"
#include "foundation/text/Translate.h"
#include "screens/collection/shop/OfferRules.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(CampaignAvatarPanel);

void CampaignAvatarPanel::showOffer(const model::AvatarBundleOffer& offer) {
    ShopAvatarBundlePanel::showOffer(offer);
    const BundleContents contents(offer);
    const std::pair<int, const char*> lines[] = {{static_cast<int>(offer.chestModels.size()), "CHEST"},
                                                 {contents.diamonds, "DIAMOND"},
                                                 {contents.golds, "GOLD"},
                                                 {contents.cards, "PLAYER_CARD"}};
    for (const auto& [amount, key] : lines) {
        if (amount <= 0)
            continue;
        Node& line = descItemSample->clone(*descItemSample->parent());
        line.setActive(true);
        line.find("txt")->get<Text>()->setText(ToFormatedDigit(amount) + " " + TranslateUpper(key));
    }
}

} // namespace spotkick::view
