#include "server/store/RecordCache.h"

namespace spotkick::server {

std::optional<RecordCache::Kept> RecordCache::take(const std::string& path) {
    const auto found = byPath.find(path);
    if (found == byPath.end())
        return std::nullopt;
    return remove(found->second);
}

void RecordCache::keep(const std::string& path, Kept kept) {
    forget(path);
    if (kept.text.size() > budget)
        return;
    bytes += kept.text.size();
    entries.push_front({path, std::move(kept)});
    byPath.emplace(path, entries.begin());
    while (bytes > budget)
        remove(std::prev(entries.end()));
}

void RecordCache::forget(const std::string& path) {
    if (const auto found = byPath.find(path); found != byPath.end())
        remove(found->second);
}

void RecordCache::clear() {
    entries.clear();
    byPath.clear();
    bytes = 0;
}

RecordCache::Kept RecordCache::remove(std::list<Entry>::iterator entry) {
    bytes -= entry->kept.text.size();
    Kept kept = std::move(entry->kept);
    byPath.erase(entry->path);
    entries.erase(entry);
    return kept;
}

} // namespace spotkick::server
