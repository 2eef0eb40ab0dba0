/*
 * Extends the common offer panel with an avatar and its skill, a chest panel and marks for
 * diamonds and gold, which showOffer switches on or off by the bundle's contents.
 */
#pragma once

#include "foundation/widgets/PlayerAvatar.h"
#include "screens/collection/avatars/AvatarSkillPanel.h"
#include "screens/collection/shop/CampaignMixPanelItem.h"
#include "screens/collection/shop/OfferPanel.h"

namespace spotkick::view {

/// A bundle that is built round one avatar.
class ShopAvatarBundlePanel : public OfferPanelOf<model::AvatarBundleOffer> {
protected:
    // Protected, so that a subclass overriding it can still call this version.
    void showOffer(const model::AvatarBundleOffer& offer) override;

private:
    Child<PlayerAvatar> avatar{this, "avatar"};
    Child<AvatarSkillPanel> avatarSkillPanel{this, "avatarSkillPanel"};
    Child<CampaignMixPanelItem> chestPanel{this, "chestPanel"};
    Child<> diamPanel{this, "contents/diamPanel"};
    Child<> goldPanel{this, "contents/goldPanel"};
};

} // namespace spotkick::view
