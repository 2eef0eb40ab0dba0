#include "server/store/Transaction.h"

namespace spotkick::server {

Transaction::~Transaction() {
    for (auto& [path, entry] : entries)
        if (!entry.toText && entry.version == store.version())
            giveBack(path, entry);
}

std::vector<std::string> Transaction::list(const std::string& prefix) {
    for (auto& [path, text] : store.readAll(prefix))
        entries.try_emplace(std::move(path), Entry{.storedText = std::move(text), .version = store.version()});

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
            changes.push_back({path, text});
            // What is written is what the store will hold, whatever was read before.
            entry.storedText = std::move(text);
            entry.version = store.version();
        }
    }
    const std::uint64_t before = store.version();
    store.commit(changes, findings);
    // A record read before another transaction's commit may not be as stored any more.
    for (auto& [path, entry] : entries)
        if (entry.version == before)
            giveBack(path, entry);
    entries.clear();
    return changes;
}

Transaction::Entry& Transaction::load(std::string_view path) {
    const auto known = entries.lower_bound(path);
    if (known != entries.end() && known->first == path)
        return known->second;
    std::string owned(path);
    const std::uint64_t version = store.version();
    Store::Loaded loaded = store.take(owned);
    return entries
        .emplace_hint(
            known, std::move(owned),
            Entry{.storedText = std::move(loaded.text), .record = std::move(loaded.record), .version = version})
        ->second;
}

void Transaction::giveBack(const std::string& path, Entry& entry) {
    if (entry.exists && entry.storedText && entry.record.has_value())
        store.keep(path, std::move(*entry.storedText), std::move(entry.record));
}

} // namespace spotkick::server
