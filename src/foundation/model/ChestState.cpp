/*
 * Searches the slot map, in map order for a started timer and by number for a gap.
 */
#include "foundation/model/ChestState.h"

namespace spotkick::model {

const ChestSlot* ChestState::getWaitingChestSlot() const {
    for (const auto& [key, slot] : slots)
        if (slot.isStarted())
            return &slot;
    return nullptr;
}

std::optional<std::string> ChestState::freeSlotKey() const {
    // Without the extra slot only "s0" to "s2" are tried, so a player with those three filled gets
    // nullopt.
    const int unlockedSlots = extraSlot ? kSlotCount : kSlotCount - 1;
    for (int number = 0; number < unlockedSlots; ++number)
        if (!slots.contains(slotKey(number)))
            return slotKey(number);
    return std::nullopt;
}

} // namespace spotkick::model
