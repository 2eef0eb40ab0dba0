#pragma once

#include <any>
#include <cstddef>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>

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

    Kept remove(std::list<Entry>::iterator entry);

    std::size_t budget;
    std::size_t bytes = 0;
    /// The most recently kept first.
    std::list<Entry> entries;
    std::unordered_map<std::string, std::list<Entry>::iterator> byPath;
};

} // namespace spotkick::server
