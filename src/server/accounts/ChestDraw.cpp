/*
 * Rolls the contents of a chest from its model, using the call's random source. `draw` starts an
 * empty chest and gives each entity of the model its own roll; `add` then picks an amount and
 * routes it by type to the matching part of the chest. Cards and powerups go through `spread`,
 * which divides an amount among several ids. The account is only read, to favour what the player
 * can use or does not have yet.
 */
#include "server/accounts/ChestDraw.h"

#include "foundation/model/TableEntry.h"
#include "server/functions/Call.h"

namespace spotkick::server {

using namespace model;

namespace {

/// The ids that meet the condition; all of them when none does.
std::vector<int> preferring(const std::vector<int>& ids, const auto& condition) {
    std::vector<int> preferred;
    std::ranges::copy_if(ids, std::back_inserter(preferred), condition);
    return preferred.empty() ? ids : preferred;
}

} // namespace

Chest ChestDraw::draw(const ChestModel& chestModel) {
    // Assigning a fresh chest drops whatever an earlier draw on the same object left behind.
    chest = {.modelId = chestModel.id,
             .imgType = chestModel.imgType,
             .desc = chestModel.desc,
             .category = chestModel.category};
    // The rolls are independent, so a chest may end up with several of its entities or with none.
    for (const ChestModelEntity& entity : chestModel.entities)
        if (account.call().random().range(0, ChestModelEntity::kCertain) < entity.probability)
            add(entity);
    return chest;
}

void ChestDraw::add(const ChestModelEntity& entity) {
    // The range leaves out its end, hence the + 1: amounts from 2 to 4 are drawn as `range(2, 5)`.
    const int amount = account.call().random().range(entity.minAmount, entity.maxAmount + 1);
    switch (entity.type) {
    case ChestEntityModelType::Gold: return addTo(chest.golds, amount);
    case ChestEntityModelType::Diamond: return addTo(chest.diamonds, amount);
    case ChestEntityModelType::EnergyDrink: return addTo(chest.energyDrinks, amount);
    case ChestEntityModelType::Powerup: return addPowerups(entity, amount);
    case ChestEntityModelType::UnlockItem: return addUnlock(entity);
    case ChestEntityModelType::ItemCard:
        for (const Share& share : spread(entity.ids, amount, entity.maxVariant))
            addCards(share.id, share.amount);
    }
}

void ChestDraw::addPowerups(const ChestModelEntity& entity, int amount) {
    const auto isUsable = [&](int id) { return account.game().unlockedFeatures.has(static_cast<PowerupType>(id)); };
    // Powerups that the player has unlocked are preferred; if none of the entity's ids is
    // unlocked, all of them take part.
    for (const Share& share : spread(preferring(entity.ids, isUsable), amount, entity.maxVariant)) {
        const PowerupData& powerup = *account.catalogue().powerup(static_cast<PowerupType>(share.id));
        chest.powerups.push_back({.type = powerup.type, .category = powerup.category, .amount = share.amount});
    }
}

/// A player who has every avatar on offer gets the cards that unlocking one would take.
void ChestDraw::addUnlock(const ChestModelEntity& entity) {
    // Avatars already placed in this chest count as unlocked, so two entities cannot yield the
    // same one twice.
    const auto isLocked = [&](int id) {
        return !account.hasUnlocked(id) && std::ranges::count(chest.unlockedItemIds, id) == 0;
    };
    const std::vector<int> candidates = preferring(entity.ids, isLocked);
    const auto* avatar = account.catalogue().item<AvatarItemData>(account.call().random().pick(candidates));
    // An id that the catalogue does not know as an avatar adds nothing.
    if (!avatar)
        return;
    // The condition is asked again because `preferring` falls back to all ids when none is locked,
    // and the pick alone does not show which case applied.
    if (isLocked(avatar->id))
        chest.unlockedItemIds.push_back(avatar->id);
    else
        addCards(avatar->id, entryOrDefault(avatar->levels, 1).cardRequires);
}

void ChestDraw::addCards(int itemId, int amount) {
    // A chest that waited in a slot may name an item that the catalogue has since dropped.
    if (!account.catalogue().item(itemId))
        return;
    // Cards for an item already in the chest are added to its entry, so each item is listed once.
    const auto cards = std::ranges::find(chest.gameItemCards, itemId, &GameItemCard::itemId);
    if (cards == chest.gameItemCards.end())
        chest.gameItemCards.push_back({itemId, amount});
    else
        cards->amount += amount;
}

std::vector<ChestDraw::Share> ChestDraw::spread(std::vector<int> ids, int amount, int maxVariant) {
    account.call().random().shuffle(ids);
    // An amount of 10 over 3 ids gives 4, 3 and 3: each gets 10 / 3, and the first 10 % 3 get one
    // more. As `count` never exceeds the amount, no share is 0. With no ids or an amount of 0,
    // `count` is 0 and the loop, with its division, does not run.
    const int count = std::min({std::max(1, maxVariant), amount, static_cast<int>(ids.size())});
    std::vector<Share> shares;
    shares.reserve(count);
    for (int i = 0; i < count; ++i)
        shares.push_back({ids[i], amount / count + (i < amount % count)});
    return shares;
}

} // namespace spotkick::server
