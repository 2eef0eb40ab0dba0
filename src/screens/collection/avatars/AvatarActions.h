#pragma once

#include <functional>

#include "foundation/model/GameItem.h"

namespace spotkick::view {

/// The player's copy of an avatar, or else the catalogue's; an empty record for an unknown id.
model::AvatarItemData avatarStateOf(int avatarId);

/// The catalogue's avatars: those the player has first, by level and readiness, then the weakest first.
std::vector<int> avatarsInOrder();

// Each of these tells the player what stands in its way, or else asks the back end. The callback follows a success.

void selectAvatar(int avatarId, std::function<void()> onSelected);
/// Celebrates by itself.
void unlockAvatar(int avatarId);
/// The callback is given the avatar as it was before.
void upgradeAvatar(int avatarId, std::function<void(const model::AvatarItemData&)> onUpgraded);

} // namespace spotkick::view
