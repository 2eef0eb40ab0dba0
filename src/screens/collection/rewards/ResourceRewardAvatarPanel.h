#pragma once

#include "foundation/model/Chest.h"
#include "screens/collection/avatars/AvatarListItem.h"
#include "screens/collection/rewards/RewardCard.h"

namespace spotkick::view {

/// The card of some cards of an avatar.
class ResourceRewardAvatarPanel : public RewardCard {
public:
    model::GameItemCard card;

    audio::Audio& revealSound() const override;

private:
    void start() override;

    Child<AvatarListItem> avatarItem{this, "avatarItem"};
};

} // namespace spotkick::view
