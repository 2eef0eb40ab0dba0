#pragma once

#include <any>
#include <cstddef>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace spotkick::server {

/// Documents as they stand in the store, with the records decoded from them, so that a call need not read and
/// decode again what the call before it wrote. The least recently kept go first once their texts fill the budget.
class RecordCache {
public:
    explicit RecordCache(std::size_t budgetBytes) : budget(budgetBytes) {}

    struct Kept {
        std::string text;
        std::any record;
    };

    /// The document at `path`, which is no longer kept: the caller owns its record now.
    std::optional<Kept> take(const std::string& path);
    void keep(const std::string& path, Kept kept);
    void forget(const std::string& path);
    void clear();

    std::size_t size() const { return byPath.size(); }

private:
    struct Entry {
        std::string path;
        Kept kept;
    };
    using Entries = std::list<Entry>;
    using ByPath = std::unordered_map<std::string, Entries::iterator>;

    /// Takes the entry out of both, keeping their nodes for the next `keep`.
    Kept remove(ByPath::iterator found);

    /// As many nodes as a batch of calls takes out and gives back: each call takes and keeps a few documents, and
    /// reusing their nodes spares the allocator two strings and two nodes for each.
    static constexpr std::size_t kMostSpare = 256;

    std::size_t budget;
    std::size_t bytes = 0;
    /// The most recently kept first.
    Entries entries;
    ByPath byPath;
    /// Emptied nodes of both.
    Entries spareEntries;
    std::vector<ByPath::node_type> spareKeys;
};

} // namespace spotkick::server
