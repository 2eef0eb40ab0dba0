#pragma once

#include "foundation/widgets/PlayerAvatar.h"
#include "foundation/widgets/StandardBar.h"
#include "screens/collection/avatars/AvatarSkillPanel.h"
#include "screens/collection/shop/OfferPanel.h"

namespace spotkick::view {

/// Cards of one avatar, and how far the player is with them.
class ShopAvatarPanel : public OfferPanelOf<model::AvatarCardOffer> {
    void showOffer(const model::AvatarCardOffer& offer) override;

    Child<PlayerAvatar> avatar{this, "avatar"};
    Child<AvatarSkillPanel> avatarSkillPanel{this, "avatarSkillPanel"};
    Child<Text> cardAmountTxt{this, "cardAmountTxt"};
    Child<StandardBar> cardBar{this, "cardBar"};
    Child<> maxLevelTxt{this, "maxLevelTxt"};
};

} // namespace spotkick::view
