/*
 * Buffers one call's reads and edits in a map of entries by path, and writes them to the store in
 * one go. A path gets one entry, so later reads, edits and removals in the transaction all meet
 * the same state. `commit` finds changes by comparing texts, and passes the store the documents
 * that differ together with their findings. The commit and the destructor then hand records that
 * are still current back to the store, and `recycle` empties the map into a per-thread pool from
 * which `load` takes its next nodes.
 */
#include "server/store/Transaction.h"

namespace spotkick::server {

/// As many as the calls of a batch load at once, more or less.
constexpr std::size_t kMostSpareNodes = 64;

// After a commit the map is already empty, so this matters for a transaction that was dropped.
// Records handed out by `edit` are left out, since they may hold changes that the store never got.
Transaction::~Transaction() {
    for (auto& [path, entry] : entries)
        if (!entry.toText && entry.version == store.version())
            giveBack(path, entry);
    recycle();
}

std::vector<std::string> Transaction::list(const std::string& prefix) {
    // A path that is already loaded keeps its entry, so this transaction's own edits and removals
    // win over the text just read.
    for (auto& [path, text] : store.readAll(prefix))
        entries.try_emplace(std::move(path), Entry{.storedText = std::move(text), .version = store.version()});

    std::vector<std::string> paths;
    // The map is ordered, so the paths with the prefix stand together from its lower bound on.
    // Records made in this transaction are listed too, and removed ones are skipped.
    for (auto entry = entries.lower_bound(prefix); entry != entries.end() && entry->first.starts_with(prefix); ++entry)
        if (entry->second.exists)
            paths.push_back(entry->first);
    return paths;
}

std::vector<Document> Transaction::commit() {
    std::vector<Document> changes;
    std::vector<Finding> findings;
    std::string& text = scratchText();
    for (auto& [path, entry] : entries) {
        // A finding that the store lacks is added even if the record was only read. Entries with
        // `isFound` set add theirs below, once their text is known to differ, so none adds two.
        if (entry.exists && entry.toFinding && !entry.isFound)
            findings.push_back(entry.toFinding());
        if (entry.exists && !entry.toText)
            continue;
        if (entry.exists)
            entry.toText(text);
        // A removed path counts only if a text was stored: a record both made and removed in this
        // transaction has none and is skipped.
        if (entry.exists ? entry.storedText == text : !entry.storedText)
            continue;
        if (entry.exists && entry.toFinding && entry.isFound)
            findings.push_back(entry.toFinding());
        // What is written is what the store will hold, whatever was read before. The text that was read gives its
        // room to the new one.
        if (!entry.exists)
            entry.storedText.reset();
        else if (entry.storedText)
            entry.storedText->assign(text);
        else
            entry.storedText = text;
        changes.push_back({path, entry.storedText});
        // Marks the entry as current for the loop below. Read at version 5 and written at 6, it
        // would otherwise not be given back.
        entry.version = store.version();
    }
    // Taken before `store.commit`, which may move the version on, because the entries carry
    // versions from before it.
    const std::uint64_t before = store.version();
    store.commit(changes, findings);
    // A record read before another transaction's commit may not be as stored any more.
    for (auto& [path, entry] : entries)
        if (entry.version == before)
            giveBack(path, entry);
    // Ends the references that `edit` and `peek` gave out, and drops the closures that point into
    // the records.
    recycle();
    return changes;
}

Transaction::Entry& Transaction::load(std::string_view path) {
    // Either the entry itself or the place where a new one belongs, so that inserting needs no
    // second search.
    const auto known = entries.lower_bound(path);
    if (known != entries.end() && known->first == path)
        return known->second;
    // Read before the text is taken: should the version move in between, the entry counts as older
    // and is not given back.
    const std::uint64_t version = store.version();
    std::vector<Entries::node_type>& spare = spareNodes();
    if (spare.empty()) {
        std::string owned(path);
        Store::Loaded loaded = store.take(owned);
        return entries
            .emplace_hint(
                known, std::move(owned),
                Entry{.storedText = std::move(loaded.text), .record = std::move(loaded.record), .version = version})
            ->second;
    }
    Entries::node_type node = std::move(spare.back());
    spare.pop_back();
    node.key().assign(path);
    Store::Loaded loaded = store.take(node.key());
    node.mapped() = {.storedText = std::move(loaded.text), .record = std::move(loaded.record), .version = version};
    return entries.insert(known, std::move(node))->second;
}

// Skips removed entries and those never decoded, such as texts that only `list` read. The text and
// record are passed on as movable, so the entry must not be used afterwards.
void Transaction::giveBack(const std::string& path, Entry& entry) {
    if (entry.exists && entry.storedText && entry.record.has_value())
        store.keep(path, std::move(*entry.storedText), std::move(entry.record));
}

std::vector<Transaction::Entries::node_type>& Transaction::spareNodes() {
    thread_local std::vector<Entries::node_type> spare = [] {
        std::vector<Entries::node_type> nodes;
        // Reserved, so that giving a node back cannot fail.
        nodes.reserve(kMostSpareNodes);
        return nodes;
    }();
    return spare;
}

// Shared by all transactions of the thread, so a text in it lasts only until the next one is
// written.
std::string& Transaction::scratchText() {
    thread_local std::string text;
    return text;
}

void Transaction::recycle() {
    std::vector<Entries::node_type>& spare = spareNodes();
    // With 70 entries and an empty pool, 64 nodes are kept and `clear` below frees the other 6.
    while (!entries.empty() && spare.size() < kMostSpareNodes) {
        Entries::node_type node = entries.extract(entries.begin());
        node.mapped() = {};
        spare.push_back(std::move(node));
    }
    entries.clear();
}

} // namespace spotkick::server
