#pragma once

#include "foundation/model/GameData.h"

namespace spotkick::model {

/// The items that the player owns or has cards of: copies of the catalogue's with the player's level and cards.
struct UserInventoryState {
    enum class Locked { Exclude, Include };

    GameItems items;

    /// Null when the player has no such item of that kind.
    template <class Kind = GameItem>
    static Kind* getFromInventory(int id) {
        return dynamic_cast<Kind*>(owned(id));
    }
    static std::vector<GameItem*> getFromInventoryByType(GameItemType type);
    static AvatarItemData* getCurrInventoryAvatarData();
    /// The avatars with enough cards for their next level. A locked one also needs its team level.
    static std::vector<AvatarItemData*> getLevelUpReadyAvatarsFromInventory(Locked locked);

private:
    static GameItem* owned(int id);
};

} // namespace spotkick::model
