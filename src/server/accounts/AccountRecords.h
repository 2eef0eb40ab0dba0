#pragma once

#include "core/Describe.h"
#include "core/OrderedMap.h"

#include <string>

namespace spotkick::server {

/// A player's hold on one catalogue item. The game adds the rest from its catalogue.
struct OwnedItem {
    static constexpr MapKey mapKey{"id", "i"};

    int id = 0;
    int level = 0; ///< 0 while an avatar is locked.
    int cardAmount = 0;
};
BOOST_DESCRIBE_STRUCT(OwnedItem, (), (id, level, cardAmount))

/// The stored form of a player's inventory.
struct Inventory {
    OrderedMap<int, OwnedItem> items;
};
BOOST_DESCRIBE_STRUCT(Inventory, (), (items))

/// Names one board of one season.
struct BoardKey {
    int startTime = 0;
    int endTime = 0;
    int level = 0;
    int colm = -1; ///< Negative for no board.

    bool hasEnded(int now) const { return colm >= 0 && endTime <= now; }
};
BOOST_DESCRIBE_STRUCT(BoardKey, (), (startTime, endTime, level, colm))

/// A match that the server settled for the player, and the mission steps that have come for it as tokens since.
struct SettledMatch {
    int time = 0;
    bool isFriendly = false;
    /// "<mission id>.<event index>".
    std::vector<std::string> countedSteps;
};
BOOST_DESCRIBE_STRUCT(SettledMatch, (), (time, isFriendly, countedSteps))

/// What the server remembers of a player and never sends to the game.
struct Ledger {
    /// Nothing falls due before this moment, so most calls skip the work of catching up.
    int nextDueTime = 0;
    int lastDailyClaimTime = 0;
    int chestsWon = 0;
    /// The last match's gold, until a video has doubled it.
    int doubleableGolds = 0;
    BoardKey userBoard;
    /// The board of the club that the player last earned points for.
    BoardKey clubBoard;
    std::string clubBoardMember;
    /// Mission step tokens that were counted and are still fresh, with the time of their arrival.
    OrderedMap<std::string, int> usedStepTokens;
    /// The matches settled lately, whose steps may still come as tokens.
    std::vector<SettledMatch> settledMatches;
    std::string pushToken;
};
BOOST_DESCRIBE_STRUCT(Ledger, (),
                      (nextDueTime, lastDailyClaimTime, chestsWon, doubleableGolds, userBoard, clubBoard,
                       clubBoardMember, usedStepTokens, settledMatches, pushToken))

/// Adds to a balance, which stops at the largest number that the game can hold.
inline void addTo(int& balance, long long amount) {
    constexpr long long kLargestBalance = 2'000'000'000;
    balance = static_cast<int>(std::clamp(balance + amount, 0LL, kLargestBalance));
}

} // namespace spotkick::server
