#pragma once

#include "core/Polymorphic.h"
#include "foundation/model/PrizeData.h"

namespace spotkick::model {

BOOST_DEFINE_ENUM_CLASS(GameItemType, Avatar, Stad)

/// An item of the catalogue, or the player's own copy of one.
struct GameItem {
    using Kinds = KindList<struct AvatarItemData, struct StadItemData>;
    static constexpr MapKey mapKey{"id", "i"};

    virtual ~GameItem() = default;

    int id = 0;
    GameItemType type{};
    std::string title;
    int cardAmount = 0;
    int level = 0; ///< An owned avatar at 0 is still locked.
    RarityCategory category{};
    int unlockLevel = 0; ///< The team level from which it can be unlocked.

    /// The title as shown, in the current language.
    std::string translatedTitle() const;

    /// The catalogue's item; null and logged when there is none.
    static const GameItem* GetGameItemById(int id);
    static std::vector<const GameItem*> GetGameItemsByType(GameItemType type);
    /// The first team level that gives the item, or -1.
    static int GetUnlockLevelById(int id);
};
BOOST_DESCRIBE_STRUCT(GameItem, (), (id, type, title, cardAmount, level, category, unlockLevel))

/// What reaching one level of an item costs and gives.
struct GameItemLevelData {
    PrizeData prize;
    int cardRequires = 0;
    RequirementData requires_;
};
BOOST_DESCRIBE_STRUCT(GameItemLevelData, (), (prize, cardRequires, requires_))

/// An avatar's skills at one level, each from 0 to 100.
struct AvatarLevelData : GameItemLevelData {
    int move = 0;
    int shoot = 0;
    int boostDuration = 0;
    int boostRefill = 0;

    int overallSkill() const;
};
BOOST_DESCRIBE_STRUCT(AvatarLevelData, (GameItemLevelData), (move, shoot, boostDuration, boostRefill))

/// An avatar with its level table, whose entry 0 is the locked state.
struct AvatarItemData : GameItem {
    std::vector<AvatarLevelData> levels;

    /// All zero when `level` is outside the table.
    const AvatarLevelData& currLevelData() const;
    /// Null at the last level.
    const AvatarLevelData* nextLevelData() const;
    bool hasCardsForNextLevel() const;
    int overallSkill() const;
    int overallMaxSkill() const;
    /// At the last level, the current skill.
    int nextOveralSkill() const;

    /// The catalogue's avatar, or null.
    static const AvatarItemData* byId(int id);
    static std::vector<const AvatarItemData*> getAvatarsByCategories(const std::vector<RarityCategory>& categories);
};
BOOST_DESCRIBE_STRUCT(AvatarItemData, (GameItem), (levels))

/// A stadium with its bonuses on match rewards, in percent.
struct StadItemData : GameItem {
    int fanRatio = 0;
    int goldRatio = 0;

    /// The catalogue's stadium, or null.
    static const StadItemData* byId(int id);

    /// A match's fans and gold with the bonus of the player's stadium, rounded down as the server pays it.
    PrizeData withBonus(PrizeData prize) const {
        prize.fans += prize.fans * fanRatio / 100;
        prize.golds += prize.golds * goldRatio / 100;
        return prize;
    }
};
BOOST_DESCRIBE_STRUCT(StadItemData, (GameItem), (fanRatio, goldRatio))

} // namespace spotkick::model
