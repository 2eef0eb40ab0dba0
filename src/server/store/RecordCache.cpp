#include "server/store/RecordCache.h"

namespace spotkick::server {

std::optional<RecordCache::Kept> RecordCache::take(const std::string& path) {
    const auto found = byPath.find(path);
    if (found == byPath.end())
        return std::nullopt;
    return remove(found);
}

void RecordCache::keep(const std::string& path, Kept kept) {
    forget(path);
    if (kept.text.size() > budget)
        return;
    if (spareEntries.empty())
        entries.emplace_front();
    else
        entries.splice(entries.begin(), spareEntries, spareEntries.begin());
    Entry& entry = entries.front();
    entry.path = path;
    entry.kept = std::move(kept);
    bytes += entry.kept.text.size();
    if (spareKeys.empty())
        byPath.emplace(path, entries.begin());
    else {
        ByPath::node_type node = std::move(spareKeys.back());
        spareKeys.pop_back();
        node.key() = path;
        node.mapped() = entries.begin();
        byPath.insert(std::move(node));
    }
    while (bytes > budget)
        remove(byPath.find(entries.back().path));
}

void RecordCache::forget(const std::string& path) {
    if (const auto found = byPath.find(path); found != byPath.end())
        remove(found);
}

void RecordCache::clear() {
    entries.clear();
    byPath.clear();
    spareEntries.clear();
    spareKeys.clear();
    bytes = 0;
}

RecordCache::Kept RecordCache::remove(ByPath::iterator found) {
    const Entries::iterator entry = found->second;
    bytes -= entry->kept.text.size();
    Kept kept = std::move(entry->kept);
    entry->kept = {};
    if (spareKeys.size() < kMostSpare)
        spareKeys.push_back(byPath.extract(found));
    else
        byPath.erase(found);
    if (spareEntries.size() < kMostSpare)
        spareEntries.splice(spareEntries.begin(), entries, entry);
    else
        entries.erase(entry);
    return kept;
}

} // namespace spotkick::server
