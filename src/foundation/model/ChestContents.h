#pragma once

#include "foundation/model/ChestModel.h"

#include <span>
#include <string>

namespace spotkick::model {

/// How much of one thing chests can give: `least` when every chance of the draw goes against the player, `most` when
/// every one goes for.
struct AmountRange {
    int least = 0;
    int most = 0;

    AmountRange& operator+=(AmountRange other) {
        least += other.least;
        most += other.most;
        return *this;
    }
    bool operator==(const AmountRange&) const = default;
};

/// What opening the chests can give, counted as the server draws them: each thing comes with its own chance and an
/// amount between its least and most.
struct ChestContents {
    AmountRange golds;
    AmountRange diamonds;
    AmountRange energyDrinks;
    AmountRange powerups;
    AmountRange unlocks;
    AmountRange cards;
    /// Of how many avatars the cards are.
    AmountRange cardAvatars;

    static ChestContents of(std::span<const ChestModel> chests);
};

/// An amount that is true of any draw: "3,000" when it cannot vary, "550–800", or "up to 1" when it may be none.
std::string amountRangeText(AmountRange range);

} // namespace spotkick::model
