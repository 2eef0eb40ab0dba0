#pragma once

#include "foundation/model/PowerupData.h"

namespace spotkick::model {

/// A bundle of rewards.
struct PrizeData {
    int golds = 0;
    int diamonds = 0;
    int fans = 0;
    int energyDrinks = 0;
    std::optional<PowerupData> powerup;
    int chestId = -1;
    int imgType = 0;
    std::string title;
    /// For a season prize: the first and the last rank that earn it, from 0.
    int groupMin = 0;
    int groupMax = 0;

    bool hasChest() const { return chestId >= 0; }
};
BOOST_DESCRIBE_STRUCT(PrizeData, (),
                      (golds, diamonds, fans, energyDrinks, powerup, chestId, imgType, title, groupMin, groupMax))

} // namespace spotkick::model
