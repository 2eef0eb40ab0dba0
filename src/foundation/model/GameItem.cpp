/*
 * Finds items in the shared catalogue and reads an avatar's skills and card needs from its level
 * table. The static lookups go through DataProxy and hand out pointers to the catalogue's own
 * items, which the caller must not delete. The avatar methods work on the object's own `level` and
 * `cardAmount`, so the same code serves a catalogue entry and a player's copy.
 */
#include "foundation/model/GameItem.h"

#include "core/Log.h"
#include "foundation/model/DataProxy.h"
#include "foundation/model/TableEntry.h"
#include "foundation/text/Translate.h"

namespace spotkick::model {

std::string GameItem::translatedTitle() const {
    return TranslateIfKey(title);
}

const GameItem* GameItem::GetGameItemById(int id) {
    const GameItem* item = DataProxy::gameData().item(id);
    if (!item)
        log::error("no game item id: {}", id);
    return item;
}

std::vector<const GameItem*> GameItem::GetGameItemsByType(GameItemType type) {
    std::vector<const GameItem*> items;
    for (const auto& [id, item] : DataProxy::gameData().gameItems)
        if (item->type == type)
            items.push_back(item.get());
    return items;
}

int GameItem::GetUnlockLevelById(int id) {
    return DataProxy::gameData().levelByItem(id);
}

// The plain mean of the four skills, cut to a whole number: 50, 60, 70 and 71 add up to 251 and
// give 62. Starting from 0LL makes the sum 64 bits wide, so it cannot overflow.
int AvatarLevelData::overallSkill() const {
    return static_cast<int>((0LL + move + shoot + boostDuration + boostRefill) / 4);
}

const AvatarLevelData& AvatarItemData::currLevelData() const {
    return entryOrDefault(levels, level);
}

const AvatarLevelData* AvatarItemData::nextLevelData() const {
    // 1LL widens the sum, so even the largest int level cannot overflow before the table lookup.
    return entryAt(levels, level + 1LL);
}

// False at the last level, however many cards are held. The price in `requires_` is not checked
// here.
bool AvatarItemData::hasCardsForNextLevel() const {
    const AvatarLevelData* next = nextLevelData();
    return next && cardAmount >= next->cardRequires;
}

int AvatarItemData::overallSkill() const {
    return currLevelData().overallSkill();
}

// Taken from the last table entry, whatever the current level; 0 without a table.
int AvatarItemData::overallMaxSkill() const {
    return levels.empty() ? 0 : levels.back().overallSkill();
}

int AvatarItemData::nextOveralSkill() const {
    const AvatarLevelData* next = nextLevelData();
    return next ? next->overallSkill() : overallSkill();
}

// Null for an unknown id, which GetGameItemById logs, and also for an item of another kind, which
// is not logged.
const AvatarItemData* AvatarItemData::byId(int id) {
    return dynamic_cast<const AvatarItemData*>(GetGameItemById(id));
}

// Goes by the item's actual class, not its `type` field. An empty category list selects nothing.
std::vector<const AvatarItemData*>
AvatarItemData::getAvatarsByCategories(const std::vector<RarityCategory>& categories) {
    std::vector<const AvatarItemData*> avatars;
    for (const auto& [id, item] : DataProxy::gameData().gameItems)
        if (const auto* avatar = item.as<AvatarItemData>();
            avatar && std::ranges::count(categories, avatar->category) > 0)
            avatars.push_back(avatar);
    return avatars;
}

const StadItemData* StadItemData::byId(int id) {
    return dynamic_cast<const StadItemData*>(GetGameItemById(id));
}

} // namespace spotkick::model
