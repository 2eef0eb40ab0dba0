#include "server/store/Store.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace spotkick::server {
namespace {

constexpr auto kSetUp = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    PRAGMA cache_size = -32768; -- KiB
    CREATE TABLE IF NOT EXISTS documents (path TEXT PRIMARY KEY, text TEXT NOT NULL);
)";

/// No byte of UTF-8 sorts after it.
constexpr char kAfterEveryPath = '\xFF';

std::string column(sqlite3_stmt* row, int index) {
    return reinterpret_cast<const char*>(sqlite3_column_text(row, index));
}

} // namespace

void Store::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void Store::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Store::FileLock::FileLock(const std::string& file)
    : descriptor(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    if (descriptor < 0)
        throw std::runtime_error(fmt::format("cannot open {}: {}", file, std::strerror(errno)));
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        throw std::runtime_error(fmt::format("cannot open {}: another server has it locked", file));
    }
}

Store::FileLock::~FileLock() {
    ::close(descriptor);
}

int Store::onCommit(void* copier, sqlite3* database, const char* /*name*/, int pages) {
    static_cast<LogCopier*>(copier)->logHolds(database, pages);
    return SQLITE_OK;
}

Store::Store(const std::string& file) : lock(file) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    database.reset(opened);
    if (result != SQLITE_OK || sqlite3_exec(opened, kSetUp, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(fmt::format("cannot open {}: {}", file, sqlite3_errmsg(opened)));

    selectOne = prepare("SELECT path, text FROM documents WHERE path = ?");
    selectRange = prepare("SELECT path, text FROM documents WHERE path >= ? AND path < ? ORDER BY path");
    upsert = prepare("INSERT INTO documents VALUES (?, ?) ON CONFLICT (path) DO UPDATE SET text = excluded.text");
    erase = prepare("DELETE FROM documents WHERE path = ?");
    begin = prepare("BEGIN");
    end = prepare("COMMIT");

    copier = std::make_unique<LogCopier>(file);
    sqlite3_wal_hook(opened, onCommit, copier.get());
}

std::optional<std::string> Store::read(const std::string& path) {
    auto rows = run(selectOne, {path});
    return rows.empty() ? std::nullopt : std::move(rows.front().text);
}

std::vector<Document> Store::readAll(const std::string& prefix) {
    return run(selectRange, {prefix, prefix + kAfterEveryPath});
}

void Store::commit(const std::vector<Document>& changes) {
    if (changes.empty())
        return;
    if (failsAsIfFull)
        throw StoreFailure("the store failed: database or disk is full");
    try {
        run(begin);
        for (const auto& [path, text] : changes) {
            if (text)
                run(upsert, {path, *text});
            else
                run(erase, {path});
        }
        run(end);
    } catch (...) {
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

Store::Statement Store::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

std::vector<Document> Store::run(const Statement& statement, std::initializer_list<std::string_view> texts) {
    int index = 0;
    for (const std::string_view text : texts)
        check(sqlite3_bind_text(statement.get(), ++index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC));

    std::vector<Document> rows;
    while (sqlite3_step(statement.get()) == SQLITE_ROW)
        rows.push_back({column(statement.get(), 0), column(statement.get(), 1)});
    check(sqlite3_reset(statement.get()));
    return rows;
}

void Store::check(int result) {
    if (result != SQLITE_OK)
        throw StoreFailure(fmt::format("the store failed: {}", sqlite3_errmsg(database.get())));
}

} // namespace spotkick::server
