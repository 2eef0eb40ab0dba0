#include "server/store/Transaction.h"

namespace spotkick::server {

std::vector<std::string> Transaction::list(const std::string& prefix) {
    for (auto& [path, text] : store.readAll(prefix))
        entries.try_emplace(std::move(path), Entry{std::move(text)});

    std::vector<std::string> paths;
    for (auto entry = entries.lower_bound(prefix); entry != entries.end() && entry->first.starts_with(prefix); ++entry)
        if (entry->second.exists)
            paths.push_back(entry->first);
    return paths;
}

std::vector<Document> Transaction::commit() {
    std::vector<Document> changes;
    std::vector<Finding> findings;
    for (auto& [path, entry] : entries) {
        if (entry.exists && entry.toFinding && !entry.isFound)
            findings.push_back(entry.toFinding());
        if (entry.exists && !entry.toText)
            continue;
        auto text = entry.exists ? std::optional(entry.toText()) : std::nullopt;
        if (text != entry.storedText) {
            if (text && entry.toFinding && entry.isFound)
                findings.push_back(entry.toFinding());
            changes.push_back({path, std::move(text)});
        }
    }
    store.commit(changes, findings);
    entries.clear();
    return changes;
}

Transaction::Entry& Transaction::load(const std::string& path) {
    const auto known = entries.find(path);
    return known != entries.end() ? known->second : entries.emplace(path, Entry{store.read(path)}).first->second;
}

} // namespace spotkick::server
