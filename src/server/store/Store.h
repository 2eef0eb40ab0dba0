#pragma once

#include <memory>
#include <optional>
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

/// All that the server keeps: JSON documents by path, in one SQLite file that no other process may open meanwhile.
/// Every operation throws `std::runtime_error` when SQLite fails.
class Store {
public:
    explicit Store(const std::string& file);

    std::optional<std::string> read(const std::string& path);

    /// The documents whose paths start with `prefix`, in the order of their paths.
    std::vector<Document> readAll(const std::string& prefix);

    /// When it returns, all of the changes are on the disk; when it throws, none is.
    void commit(const std::vector<Document>& changes);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    Statement prepare(const char* sql);
    /// Binds the texts in order and returns the rows, each a path and a text.
    std::vector<Document> run(const Statement& statement, std::initializer_list<std::string_view> texts = {});
    void check(int result);

    std::unique_ptr<sqlite3, Closer> database;
    Statement selectOne, selectRange, upsert, erase, begin, end;
};

} // namespace spotkick::server
