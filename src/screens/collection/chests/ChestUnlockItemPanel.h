#pragma once

#include "screens/collection/avatars/AvatarListItem.h"
#include "screens/collection/rewards/RewardCard.h"

namespace spotkick::view {

/// The card of an avatar that a chest has unlocked.
class ChestUnlockItemPanel : public RewardCard {
public:
    int itemId = 0;

private:
    void start() override;

    Child<AvatarListItem> avatarItem{this, "avatarItem"};
};

} // namespace spotkick::view
