#pragma once

#include "server/store/FullDisk.h"
#include "server/store/LogCopier.h"
#include "server/store/LogSyncer.h"
#include "server/store/RecordCache.h"

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace spotkick::server {

/// A stored JSON text and where it is kept. In a change, no text means that the document is removed.
struct Document {
    std::string path;
    std::optional<std::string> text;
};

/// SQLite failed, as when the disk is full. Nothing of the commit that met it was kept.
struct StoreFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// How a search finds a document: by a text sought within its `key`, or unasked when it is `offered`.
struct Finding {
    std::string path;
    std::string key;
    bool offered = false;
};

/// All that the server keeps: JSON documents by path, in one SQLite file that no other server may open meanwhile.
/// Every operation throws `StoreFailure` when SQLite fails.
class Store {
public:
    explicit Store(const std::string& file);

    std::optional<std::string> read(const std::string& path);

    /// A document as read for a transaction: its text, and the record last decoded from it when one is kept.
    struct Loaded {
        std::optional<std::string> text;
        std::any record;
    };
    /// The document at `path`. The record is the caller's from now on.
    Loaded take(const std::string& path);
    /// Keeps a record of the document at `path`, whose text is as the store holds it now, for the next `take`.
    void keep(const std::string& path, std::string text, std::any record);
    /// Changes with each commit, so that a record read before it may be told from one that is still as stored.
    std::uint64_t version() const { return commits; }

    /// The documents whose paths start with `prefix`, in the order of their paths.
    std::vector<Document> readAll(const std::string& prefix);

    /// Up to `limit` paths whose key holds `sought`, or that are offered when nothing is sought, taken in the order
    /// of their findings from a place that `start` picks. A document's finding goes when the document does.
    std::vector<std::string> find(const std::string& sought, std::size_t limit, std::uint64_t start);
    bool isFindable(const std::string& path);

    /// When it returns, all of the changes are on the disk; when it throws, none is. Within a batch they are kept
    /// with the batch instead, apart from those of other commits: when it throws, none of its own is.
    void commit(const std::vector<Document>& changes, const std::vector<Finding>& findings = {});

    /// Opens a batch, which gathers the commits that follow into one transaction until `endBatch`. What they change
    /// is seen at once by what is read from the store.
    void beginBatch();
    /// Commits the batch and has it flushed to the disk on a thread of its own. It is on the disk once the ticket
    /// returned is durable; when it throws, none of it is kept. What it changed is seen at once meanwhile, so a batch
    /// that follows builds on it and is durable only after it.
    std::uint64_t endBatch();
    bool isInBatch() const { return batch != BatchState::None; }

    bool isDurable(std::uint64_t ticket) const { return syncer->isDone(ticket); }
    void awaitDurable(std::uint64_t ticket) { syncer->await(ticket); }
    /// Becomes readable when batches have become durable, until `acknowledgeDurable`.
    int durableDescriptor() const { return syncer->doneDescriptor(); }
    void acknowledgeDurable() { syncer->acknowledge(); }
    /// While it is set, no batch becomes durable. For the tests of what is answered meanwhile.
    void holdFlushes(bool isHeld) { syncer->hold(isHeld); }

    /// While it is set, every write to the store's files fails as on a full disk. For the tests of what players are
    /// told then.
    std::atomic<bool>& failsAsIfFull() { return disk.isFull; }

private:
    /// Held for the life of the store. It is a lock of its own kind, apart from SQLite's, and the descriptor stays open
    /// until SQLite has closed the file, since closing any descriptor of a file would let go of SQLite's locks on it.
    struct FileLock {
        explicit FileLock(const std::string& file);
        ~FileLock();
        FileLock(const FileLock&) = delete;
        FileLock& operator=(const FileLock&) = delete;
        int descriptor;
    };

    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    Statement prepare(const char* sql);
    /// Binds the texts in order and returns the rows, each a path and a text.
    std::vector<Document> run(const Statement& statement, std::initializer_list<std::string_view> texts = {});
    std::vector<std::string> find(const Statement& statement, const std::string& sought, std::size_t limit,
                                  std::int64_t from, std::int64_t to);
    void check(int result);
    void write(const std::string& path, const std::string& text);
    void remove(const std::string& path);
    static int onCommit(void* copier, sqlite3* database, const char* name, int pages);

    enum class BatchState { None, Open, Lost };

    /// Forgets the records of all that a batch changed, since it was not kept after all.
    void loseBatch();

    FileLock lock;
    FullDisk disk;
    BatchState batch = BatchState::None;
    RecordCache records;
    std::uint64_t commits = 0;
    std::unique_ptr<sqlite3, Closer> database;
    std::unique_ptr<LogSyncer> syncer;
    /// The row of a document that this store wrote, in the place that the hash of its path picks: as far as it
    /// knows, since a later path may take the place. A row of 0 is none.
    struct KnownRow {
        std::uint64_t hash = 0;
        std::int64_t rowid = 0;
    };
    std::vector<KnownRow> knownRows;
    Statement selectOne, selectRange, upsert, update, erase, begin, end, savepoint, release;
    Statement selectFinding, upsertFinding, findOffered, findByTrigrams, findByScan, lastFinding;
    std::unique_ptr<LogCopier> copier;
};

} // namespace spotkick::server
