/*
 * Finds items in the player's shared inventory, by id, by type or by readiness to level up. The
 * pointers returned lead to the stored items, not to copies, so a change through them changes the
 * inventory.
 */
#include "foundation/model/UserInventoryState.h"

#include "foundation/model/DataProxy.h"

namespace spotkick::model {

GameItem* UserInventoryState::owned(int id) {
    auto* item = DataProxy::userState().inventoryState.items.find(id);
    return item ? item->get() : nullptr;
}

std::vector<GameItem*> UserInventoryState::getFromInventoryByType(GameItemType type) {
    std::vector<GameItem*> found;
    for (auto& [id, item] : DataProxy::userState().inventoryState.items)
        if (item->type == type)
            found.push_back(item.get());
    return found;
}

// Null when the team's avatar id is not in the inventory or belongs to an item of another kind.
AvatarItemData* UserInventoryState::getCurrInventoryAvatarData() {
    return getFromInventory<AvatarItemData>(ownTeam().avatarId);
}

std::vector<AvatarItemData*> UserInventoryState::getLevelUpReadyAvatarsFromInventory(Locked locked) {
    std::vector<AvatarItemData*> ready;
    for (auto& [id, item] : DataProxy::userState().inventoryState.items) {
        auto* avatar = item.as<AvatarItemData>();
        if (!avatar || !avatar->hasCardsForNextLevel())
            continue;
        // Level 0 means still locked. With `Locked::Include`, a locked avatar with `unlockLevel` 5
        // is listed from team level 5; with `Exclude` it is left out whatever the team level.
        if (avatar->level > 0 || (locked == Locked::Include && ownTeam().level >= avatar->unlockLevel))
            ready.push_back(avatar);
    }
    return ready;
}

} // namespace spotkick::model
