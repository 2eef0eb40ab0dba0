#pragma once

#include "server/store/DocumentText.h"
#include "server/store/Store.h"

#include <any>
#include <functional>
#include <map>
#include <string_view>

namespace spotkick::server {

/// One call's view of the store, as records. Nothing reaches the store before `commit`; dropping it undoes all.
/// A path is read as one type throughout a transaction, and its record stays where it is until the end.
/// The records go back to the store afterwards, to be handed to the next transaction without being decoded again.
class Transaction {
public:
    explicit Transaction(Store& store) : store(store) {}
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    /// Gives back what was only read.
    ~Transaction();

    /// The record at `path`, new if there is none. It is written back at the commit if it has changed.
    template <class T>
    T& edit(std::string_view path) {
        Entry& entry = load(path);
        T& record = recordOf<T>(entry);
        if (!entry.exists)
            record = T{};
        entry.exists = true;
        entry.toText = [&record](std::string& text) { writeDocumentText(text, record); };
        return record;
    }

    /// The record at `path` for reading, or null. Cheaper than `edit`, whose changes it sees.
    template <class T>
    const T* peek(std::string_view path) {
        Entry& entry = load(path);
        return entry.exists ? &recordOf<T>(entry) : nullptr;
    }

    bool exists(std::string_view path) { return load(path).exists; }
    void remove(std::string_view path) { load(path).exists = false; }

    /// The paths that start with `prefix`, in order.
    std::vector<std::string> list(const std::string& prefix);

    /// Keeps the record at `path` findable by what `describe` makes of it, as it stands at the commit.
    template <class T>
    void keepFindable(const std::string& path, std::function<Finding(const T&)> describe) {
        Entry& entry = load(path);
        if (entry.toFinding)
            return;
        entry.isFound = !entry.exists || store.isFindable(path);
        entry.toFinding = [&entry, path, describe = std::move(describe)] {
            Finding finding = describe(recordOf<T>(entry));
            finding.path = path;
            return finding;
        };
    }

    bool isFindable(const std::string& path) { return store.isFindable(path); }

    /// What `Store::find` finds, as it was before this transaction.
    std::vector<std::string> find(const std::string& sought, std::size_t limit, std::uint64_t start) {
        return store.find(sought, limit, start);
    }

    /// Returns what was changed.
    std::vector<Document> commit();

private:
    struct Entry {
        std::optional<std::string> storedText;
        std::any record{};
        /// The store's version when the text was read.
        std::uint64_t version = 0;
        bool exists = storedText.has_value();
        /// Set once the record has been handed out for editing. Writes its text in place of what the string held.
        std::function<void(std::string&)> toText{};
        std::function<Finding()> toFinding{};
        /// Whether the store holds a finding for what is stored.
        bool isFound = true;
    };

    /// Reads the store only the first time that a path is asked for.
    Entry& load(std::string_view path);
    /// Hands a record that is as stored back to the store.
    void giveBack(const std::string& path, Entry& entry);

    template <class T>
    static T& recordOf(Entry& entry) {
        // The store may give back a record that another transaction read as another type.
        if (entry.record.has_value() && entry.record.type() != typeid(T))
            entry.record.reset();
        if (!entry.record.has_value()) {
            T& record = entry.record.emplace<T>();
            if (entry.exists)
                fromDocumentText(*entry.storedText, record);
        }
        return std::any_cast<T&>(entry.record);
    }

    using Entries = std::map<std::string, Entry, std::less<>>;
    /// This thread's emptied nodes, with their paths' room: each call loads a few documents, and each would
    /// otherwise cost the allocator a node and a path.
    static std::vector<Entries::node_type>& spareNodes();
    /// Where this thread writes the text of an edited record to compare it with what is stored. Its room stays, so
    /// that a record that has not changed costs no allocation.
    static std::string& scratchText();
    /// Empties `entries`, keeping their nodes for the next transaction.
    void recycle();

    Store& store;
    Entries entries;
};

} // namespace spotkick::server
