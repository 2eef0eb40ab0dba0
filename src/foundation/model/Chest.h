/*
 * Plain records of a chest's yield, described to Boost so that generic code can walk their fields
 * by name.
 */
#pragma once

#include "foundation/model/PowerupData.h"

namespace spotkick::model {

/// A number of cards of one item.
struct GameItemCard {
    int itemId = 0;
    int amount = 0;
};
// Code that goes by the description sees just the fields listed here, so a new field must be added
// to both.
BOOST_DESCRIBE_STRUCT(GameItemCard, (), (itemId, amount))

/// What one opened chest gave.
struct Chest {
    int modelId = 0;
    int imgType = 0;
    int golds = 0;
    int diamonds = 0;
    int energyDrinks = 0;
    std::string desc;
    RarityCategory category{};
    std::vector<PowerupData> powerups;
    std::vector<GameItemCard> gameItemCards;
    std::vector<int> unlockedItemIds;
};
BOOST_DESCRIBE_STRUCT(Chest, (),
                      (modelId, imgType, golds, diamonds, energyDrinks, desc, category, powerups, gameItemCards,
                       unlockedItemIds))

} // namespace spotkick::model
