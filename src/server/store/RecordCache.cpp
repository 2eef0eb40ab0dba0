/*
 * Finds documents by path through an open-addressed table whose slots hold numbers of pooled
 * entries, and strings those entries on two lists by age, one for small texts and one for large.
 * Taking a document removes it; keeping one replaces any earlier copy, links it as the newest and
 * then drops old entries until the texts fit the budget. Table, pool, lists and byte counts refer
 * to one another by number and change together. No lock is taken here, so calls from several
 * threads need one outside.
 */
#include "server/store/RecordCache.h"

#include <algorithm>
#include <functional>

namespace spotkick::server {

// A power of two, which doubling preserves: the lookups use the size less one as a mask to wrap
// around.
constexpr std::size_t kFirstSlots = 64;
constexpr std::size_t kPathRoom = 64;

RecordCache::RecordCache(std::size_t budgetBytes) : budget(budgetBytes), slots(kFirstSlots) {}

std::optional<RecordCache::Kept> RecordCache::take(const std::string& path) {
    const std::size_t slot = slotOf(path, hashOf(path));
    if (slots[slot].entry == kNone)
        return std::nullopt;
    return remove(slot);
}

void RecordCache::keep(const std::string& path, Kept kept) {
    const std::uint32_t hash = hashOf(path);
    std::size_t slot = slotOf(path, hash);
    if (slots[slot].entry != kNone) {
        remove(slot);
        // The slot is open now, but one that was after it may have moved into it.
        slot = slotOf(path, hash);
    }
    // The earlier copy is gone by now, so a text too large to keep leaves no outdated one behind.
    if (kept.text.size() > budget)
        return;
    // With 64 slots the 33rd entry makes the table grow first, since 33 * 2 = 66. The slot found
    // above belongs to the old table, so it is looked up again.
    if ((count + 1) * 2 > slots.size()) {
        grow();
        slot = slotOf(path, hash);
    }

    Index index = 0;
    if (spareEntries.empty()) {
        index = static_cast<Index>(entries.size());
        entries.emplace_back();
    } else {
        index = spareEntries.back();
        spareEntries.pop_back();
    }
    Entry& entry = entries[index];
    // The paths of a player's documents differ by a few bytes, and an entry goes to whichever comes next: room for
    // the longest of them spares growing its path each time.
    if (entry.path.capacity() < path.size())
        entry.path.reserve(std::max(path.size(), kPathRoom));
    entry.path = path;
    entry.kept = std::move(kept);
    entry.hash = hash;
    slots[slot] = {index, hash};
    ++count;
    link(index);
    makeRoom();
}

void RecordCache::forget(const std::string& path) {
    if (const std::size_t slot = slotOf(path, hashOf(path)); slots[slot].entry != kNone)
        remove(slot);
}

void RecordCache::clear() {
    entries.clear();
    spareEntries.clear();
    slots.assign(kFirstSlots, {});
    count = 0;
    orders[Small] = orders[Large] = {};
}

std::uint32_t RecordCache::hashOf(std::string_view path) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(path));
}

// The loop ends because the table always has open slots. Hashes may be equal for different paths,
// so the path is compared too.
std::size_t RecordCache::slotOf(std::string_view path, std::uint32_t hash) const {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask)
        if (const Slot& at = slots[slot]; at.entry == kNone || (at.hash == hash && entries[at.entry].path == path))
            return slot;
}

// The entry must be in the table: this search does not stop at open slots.
std::size_t RecordCache::slotOf(Index entry) const {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t slot = entries[entry].hash & mask;; slot = (slot + 1) & mask)
        if (slots[slot].entry == entry)
            return slot;
}

RecordCache::Kept RecordCache::remove(std::size_t slot) {
    const Index index = slots[slot].entry;
    Entry& entry = entries[index];
    // Must come before the text is moved out, since its size picks the list and is taken off that
    // list's bytes.
    unlink(index);
    --count;
    Kept kept = std::move(entry.kept);
    entry.kept = {};
    spareEntries.push_back(index);

    // Each path that follows in the same run moves up into the open slot unless that would put it before the slot
    // where its lookup starts, so that no lookup meets an open slot before the path it seeks.
    const std::size_t mask = slots.size() - 1;
    // For example, slot 2 of 8 opens. A path in slot 3 that starts at 3 stays, as 0 < 1; one in
    // slot 4 that starts at 2 moves to slot 2, as 2 >= 2, and slot 4 is now the open one.
    for (std::size_t next = (slot + 1) & mask; slots[next].entry != kNone; next = (next + 1) & mask)
        if (((next - slots[next].hash) & mask) >= ((next - slot) & mask)) {
            slots[slot] = slots[next];
            slot = next;
        }
    slots[slot] = {};
    return kept;
}

void RecordCache::link(Index index) {
    Entry& entry = entries[index];
    Order& order = orderOf(entry);
    entry.newer = kNone;
    entry.older = order.newest;
    (order.newest == kNone ? order.oldest : entries[order.newest].newer) = index;
    order.newest = index;
    order.bytes += entry.kept.text.size();
}

void RecordCache::unlink(Index index) {
    const Entry& entry = entries[index];
    Order& order = orderOf(entry);
    (entry.newer == kNone ? order.newest : entries[entry.newer].older) = entry.older;
    (entry.older == kNone ? order.oldest : entries[entry.older].newer) = entry.newer;
    order.bytes -= entry.kept.text.size();
}

RecordCache::Order& RecordCache::orderOf(const Entry& entry) {
    return orders[entry.kept.text.size() > kLargeTextBytes ? Large : Small];
}

// The entry just kept may be the one to go: with a budget of 8 MB, 6 MB of small texts and a first
// large one of 3 MB, the large list exceeds its 2 MB and loses that entry.
void RecordCache::makeRoom() {
    while (orders[Small].bytes + orders[Large].bytes > budget) {
        const bool isLargeDue = orders[Large].bytes > budget / 4 || orders[Small].oldest == kNone;
        remove(slotOf(orders[isLargeDue ? Large : Small].oldest));
    }
}

// Entries keep their numbers; just the slots are spread anew. A hash of 70 starts at slot 6 of 64
// and at slot 70 of 128.
void RecordCache::grow() {
    std::vector<Slot> old(slots.size() * 2);
    old.swap(slots);
    const std::size_t mask = slots.size() - 1;
    for (const Slot& moved : old)
        if (moved.entry != kNone) {
            std::size_t slot = moved.hash & mask;
            while (slots[slot].entry != kNone)
                slot = (slot + 1) & mask;
            slots[slot] = moved;
        }
}

} // namespace spotkick::server
