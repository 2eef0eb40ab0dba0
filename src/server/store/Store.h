#pragma once

#include "server/store/LogCopier.h"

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

/// All that the server keeps: JSON documents by path, in one SQLite file that no other server may open meanwhile.
/// Every operation throws `StoreFailure` when SQLite fails.
class Store {
public:
    explicit Store(const std::string& file);

    std::optional<std::string> read(const std::string& path);

    /// The documents whose paths start with `prefix`, in the order of their paths.
    std::vector<Document> readAll(const std::string& prefix);

    /// When it returns, all of the changes are on the disk; when it throws, none is.
    void commit(const std::vector<Document>& changes);

    /// While it is set, every commit fails as it would on a full disk. For the tests of what players are told then.
    bool failsAsIfFull = false;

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
    void check(int result);
    static int onCommit(void* copier, sqlite3* database, const char* name, int pages);

    FileLock lock;
    std::unique_ptr<sqlite3, Closer> database;
    Statement selectOne, selectRange, upsert, erase, begin, end;
    std::unique_ptr<LogCopier> copier;
};

} // namespace spotkick::server
