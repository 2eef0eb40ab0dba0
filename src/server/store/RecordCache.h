#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace spotkick::server {

/// Documents as they stand in the store, with the records decoded from them, so that a call need not read and
/// decode again what the call before it wrote. The least recently kept go first once their texts fill the budget,
/// except that large documents, which few calls read, take at most a quarter of it whenever there are small ones
/// to keep: a burst of new players, whose first load reads all they have, would otherwise push out the small ones
/// that nearly every call reads.
class RecordCache {
public:
    static constexpr std::size_t kLargeTextBytes = 4 * 1024;

    explicit RecordCache(std::size_t budgetBytes);

    struct Kept {
        std::string text;
        std::any record;
    };

    /// The document at `path`, which is no longer kept: the caller owns its record now.
    std::optional<Kept> take(const std::string& path);
    void keep(const std::string& path, Kept kept);
    void forget(const std::string& path);
    void clear();

    std::size_t size() const { return count; }

private:
    using Index = std::uint32_t;
    static constexpr Index kNone = UINT32_MAX;

    /// Entries stay where they are while others come and go, and the emptied ones are used again, their paths'
    /// room with them: a call takes and keeps a few documents, and the allocator is spared two strings for each.
    struct Entry {
        std::string path;
        Kept kept;
        std::uint32_t hash = 0;
        /// The next kept more recently and the next kept less recently, or `kNone`.
        Index newer = kNone;
        Index older = kNone;
    };
    /// A place in the table of paths, open to the next one when `entry` is `kNone`. The hash is kept beside the
    /// entry's number so that a lookup reads one entry only, the one that it finds.
    struct Slot {
        Index entry = kNone;
        std::uint32_t hash = 0;
    };

    /// The documents of each size, in the order in which they were kept.
    enum Size : std::uint8_t { Small, Large };
    struct Order {
        Index newest = kNone;
        Index oldest = kNone;
        std::size_t bytes = 0;
    };

    static std::uint32_t hashOf(std::string_view path);
    /// The slot that holds the path, or the open slot where it would go.
    std::size_t slotOf(std::string_view path, std::uint32_t hash) const;
    std::size_t slotOf(Index entry) const;
    /// Takes the entry out of the table and of the order, and gives its room to the next. Returns what it kept.
    Kept remove(std::size_t slot);
    void link(Index entry);
    void unlink(Index entry);
    Order& orderOf(const Entry& entry);
    void makeRoom();
    void grow();

    std::size_t budget;
    std::size_t count = 0;
    std::vector<Entry> entries;
    std::vector<Index> spareEntries;
    /// Never more than half full, so that a lookup seldom looks past the slot where it starts.
    std::vector<Slot> slots;
    Order orders[2];
};

} // namespace spotkick::server
