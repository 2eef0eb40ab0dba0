/*
 * Draws an avatar bundle: the avatar with its skill, the price before the discount, and which
 * kinds of contents the chests can give. An unknown avatarId hides the avatar parts, and the rest
 * is still drawn.
 */
#include "screens/collection/shop/ShopAvatarBundlePanel.h"

#include "foundation/model/GameItem.h"
#include "foundation/text/TextFormat.h"
#include "screens/collection/shop/OfferRules.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(ShopAvatarBundlePanel);

void ShopAvatarBundlePanel::showOffer(const model::AvatarBundleOffer& offer) {
    const auto* star = model::AvatarItemData::byId(offer.avatarId);
    avatar->setActive(star != nullptr);
    avatarSkillPanel->setActive(star != nullptr);
    if (star) {
        avatar->loadSkin(star->id);
        avatarSkillPanel->show(star->category, star->overallSkill());
    }
    // In diamonds, 200 with a discount of 25 becomes 250.
    fill(oldCostTxt, offer.isPaid() ? oldPriceLabel(offer, 2)
                                    : ToFormatedDigit(percentOf(offer.require.diamonds, 100 + offer.discount)));

    const BundleContents contents(offer);
    diamPanel->setActive(contents.diamonds.most > 0);
    goldPanel->setActive(contents.golds.most > 0);
    chestPanel->setActive(!offer.chestModels.empty());
    // Pictures the first chest only, but with the number of all chests, so different kinds are
    // counted together.
    if (!offer.chestModels.empty())
        chestPanel->show(offer.chestModels.front(), static_cast<int>(offer.chestModels.size()));
}

} // namespace spotkick::view
