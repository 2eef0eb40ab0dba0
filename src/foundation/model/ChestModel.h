#pragma once

#include "foundation/model/RarityCategory.h"

#include <string>
#include <vector>

namespace spotkick::model {

BOOST_DEFINE_ENUM_CLASS(ChestEntityModelType, ItemCard, Powerup, Gold, Diamond, EnergyDrink, UnlockItem)

/// One thing that a chest may hold.
struct ChestModelEntity {
    static constexpr int kCertain = 10000;

    ChestEntityModelType type{};
    int probability = 0;  ///< Hundredths of a percent.
    std::vector<int> ids; ///< The items or power-up types to draw from.
    int minAmount = 0;
    int maxAmount = 0;
    int maxVariant = 0; ///< Over how many of `ids` the amount is spread.
};
BOOST_DESCRIBE_STRUCT(ChestModelEntity, (), (type, probability, ids, minAmount, maxAmount, maxVariant))

/// A kind of chest and what it may hold. Players see chests as kit bags.
struct ChestModel {
    static constexpr MapKey mapKey{"id", "c"};

    int id = 0;
    RarityCategory category{};
    std::string title;
    std::string desc;
    int imgType = 0;
    std::vector<ChestModelEntity> entities;

    std::string translatedCategory() const;
};
BOOST_DESCRIBE_STRUCT(ChestModel, (), (id, category, title, desc, imgType, entities))

} // namespace spotkick::model
