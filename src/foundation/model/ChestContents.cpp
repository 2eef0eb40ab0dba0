#include "foundation/model/ChestContents.h"

#include "foundation/text/TextFormat.h"
#include "foundation/text/Translate.h"

#include <algorithm>

namespace spotkick::model {

namespace {

AmountRange amountOf(const ChestModelEntity& entity) {
    if (entity.probability <= 0)
        return {};
    return {.least = entity.probability >= ChestModelEntity::kCertain ? entity.minAmount : 0, .most = entity.maxAmount};
}

/// The draw spreads an entity's cards over at most `maxVariant` of its avatars, and over no more than one card each.
int avatarsOver(const ChestModelEntity& entity, int cards) {
    return std::min({std::max(1, entity.maxVariant), cards, static_cast<int>(entity.ids.size())});
}

} // namespace

ChestContents ChestContents::of(std::span<const ChestModel> chests) {
    ChestContents contents;
    for (const ChestModel& chest : chests)
        for (const ChestModelEntity& entity : chest.entities) {
            const AmountRange amount = amountOf(entity);
            switch (entity.type) {
            case ChestEntityModelType::Gold: contents.golds += amount; break;
            case ChestEntityModelType::Diamond: contents.diamonds += amount; break;
            case ChestEntityModelType::EnergyDrink: contents.energyDrinks += amount; break;
            case ChestEntityModelType::Powerup: contents.powerups += amount; break;
            // One avatar, or its cards when the player has them all.
            case ChestEntityModelType::UnlockItem:
                contents.unlocks += {.least = std::min(amount.least, 1), .most = std::min(amount.most, 1)};
                break;
            case ChestEntityModelType::ItemCard:
                contents.cards += amount;
                // Two entities may name the same avatar, so the fewest are those of the largest certain share.
                contents.cardAvatars.least = std::max(contents.cardAvatars.least, avatarsOver(entity, amount.least));
                contents.cardAvatars.most += avatarsOver(entity, amount.most);
                break;
            }
        }
    return contents;
}

std::string amountRangeText(AmountRange range) {
    if (range.least == range.most)
        return ToFormatedDigit(range.most);
    if (range.least <= 0)
        return Translate("AMOUNT_UP_TO", ToFormatedDigit(range.most));
    return Translate("AMOUNT_RANGE", ToFormatedDigit(range.least), ToFormatedDigit(range.most));
}

} // namespace spotkick::model
