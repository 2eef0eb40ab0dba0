#pragma once

#include "core/OrderedMap.h"
#include "foundation/model/ChestSlot.h"

namespace spotkick::model {

/// The player's chest slots. The map is refilled on every change, so keep a slot's key or a copy, not its address.
struct ChestState {
    static constexpr int kSlotCount = 4;
    static constexpr const char* kLastMatchKey = "lastMatchSlot";

    bool extraSlot = false; ///< The fourth slot was bought.
    OrderedMap<std::string, ChestSlot> slots;
    /// Matches left until a chest of that rarity is won.
    int rareCount = 0;
    int epicCount = 0;
    int legendCount = 0;

    static std::string slotKey(int number) { return "s" + std::to_string(number); }

    const ChestSlot* lastMatchSlot() const { return slots.find(kLastMatchKey); }
    /// The first chest whose timer was started, or null.
    const ChestSlot* getWaitingChestSlot() const;
    /// The key of the first unlocked slot that is empty.
    std::optional<std::string> freeSlotKey() const;
};
BOOST_DESCRIBE_STRUCT(ChestState, (), (extraSlot, slots, rareCount, epicCount, legendCount))

} // namespace spotkick::model
