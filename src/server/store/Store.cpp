/*
 * Stores documents and their search findings in SQLite through statements that are prepared once
 * and used again. A commit outside a batch is a transaction of its own, flushed before it returns;
 * within a batch it joins the open transaction, which `endBatch` commits and hands to the syncer.
 * Two memories in front of the database spare work: decoded records, dropped when their document
 * changes, and row numbers, which the update itself verifies. If SQLite gives up a batch's
 * transaction, further commits are refused until `endBatch` has reported the loss.
 */
#include "server/store/Store.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <utility>

namespace spotkick::server {
namespace {

// Runs at every opening, so each statement must also work on a database that is already set up.
// The index of keys holds no copy of them, which is why its 'delete' rows must be given the old
// key exactly as it was indexed.
constexpr auto kSetUp = R"(
    PRAGMA journal_mode = WAL;
    -- A commit does not wait for the disk: the store flushes the log itself, after the commit or on its own thread.
    PRAGMA synchronous = NORMAL;
    PRAGMA cache_size = -32768; -- KiB
    CREATE TABLE IF NOT EXISTS documents (path TEXT PRIMARY KEY, text TEXT NOT NULL);

    -- The keys are also split into every run of three characters, so that a text within them is found without reading
    -- them all. The triggers keep these in step with the findings, and the findings with their documents.
    CREATE TABLE IF NOT EXISTS findings (path TEXT PRIMARY KEY, key TEXT NOT NULL, offered INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS offeredFindings ON findings (offered);
    CREATE VIRTUAL TABLE IF NOT EXISTS findingKeys
        USING fts5 (key, content = 'findings', content_rowid = 'rowid', tokenize = 'trigram case_sensitive 1');
    CREATE TRIGGER IF NOT EXISTS findingAdded AFTER INSERT ON findings BEGIN
        INSERT INTO findingKeys (rowid, key) VALUES (new.rowid, new.key);
    END;
    CREATE TRIGGER IF NOT EXISTS findingRemoved AFTER DELETE ON findings BEGIN
        INSERT INTO findingKeys (findingKeys, rowid, key) VALUES ('delete', old.rowid, old.key);
    END;
    CREATE TRIGGER IF NOT EXISTS findingChanged AFTER UPDATE OF key ON findings BEGIN
        INSERT INTO findingKeys (findingKeys, rowid, key) VALUES ('delete', old.rowid, old.key);
        INSERT INTO findingKeys (rowid, key) VALUES (new.rowid, new.key);
    END;
    CREATE TRIGGER IF NOT EXISTS documentRemoved AFTER DELETE ON documents BEGIN
        DELETE FROM findings WHERE path = old.path;
    END;
)";

/// The fewest characters that the split keys can find; shorter texts are looked for in every key.
constexpr std::size_t kTrigram = 3;

// Counts the bytes that do not continue a UTF-8 character: "né" has three bytes but two
// characters, so it is too short for the split keys.
std::size_t characters(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

/// A text to be found as it stands, whatever it holds.
std::string phrase(std::string_view text) {
    // Within quotes FTS5 takes its operators as plain text, and a doubled quote as one: a"b
    // becomes "a""b".
    std::string quoted = "\"";
    for (const char byte : text)
        quoted += byte == '"' ? std::string_view("\"\"") : std::string_view(&byte, 1);
    return quoted + '"';
}

constexpr int kBusyMilliseconds = 200;

/// The texts of the records kept decoded. What a few thousand players change most often fits.
constexpr std::size_t kRecordBudgetBytes = 8 << 20;

/// The places for documents whose rows are known, so that writing one finds its row at once rather than through the
/// index of paths and then the table. What a few thousand players write fits; past it, the rows of the documents
/// whose places others took are found again as written.
constexpr std::size_t kKnownRowPlaces = 1 << 16;

/// No byte of UTF-8 sorts after it.
constexpr char kAfterEveryPath = '\xFF';

// Copies the text, since SQLite's pointer ends with the next step or reset. The column must not be
// NULL.
std::string column(sqlite3_stmt* row, int index) {
    return reinterpret_cast<const char*>(sqlite3_column_text(row, index));
}

} // namespace

// SQLite refuses to close a connection that still has statements. The statements are declared
// after the database in the class, so they are destroyed before it.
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
    // The kernel drops this lock when the descriptor closes, also after a crash, so no stale lock
    // bars the next start. The destructor does not run for a constructor that throws, hence the
    // explicit close.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        throw std::runtime_error(fmt::format("cannot open {}: another server has it locked", file));
    }
}

Store::FileLock::~FileLock() {
    ::close(descriptor);
}

// Any other result would make the commit report an error although it had been kept.
int Store::onCommit(void* copier, sqlite3* database, const char* /*name*/, int pages) {
    static_cast<LogCopier*>(copier)->logHolds(database, pages);
    return SQLITE_OK;
}

Store::Store(const std::string& file)
    : lock(file), disk(file), records(kRecordBudgetBytes), knownRows(kKnownRowPlaces) {
    sqlite3* opened = nullptr;
    const int result =
        sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, FullDisk::fileSystem());
    // Owned before the result is looked at: SQLite usually hands out a connection even when
    // opening fails, and it must be closed and asked for the message.
    database.reset(opened);
    if (result != SQLITE_OK || sqlite3_exec(opened, kSetUp, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(fmt::format("cannot open {}: {}", file, sqlite3_errmsg(opened)));

    selectOne = prepare("SELECT path, text FROM documents WHERE path = ?");
    selectRange = prepare("SELECT path, text FROM documents WHERE path >= ? AND path < ? ORDER BY path");
    upsert = prepare("INSERT INTO documents VALUES (?, ?) ON CONFLICT (path) DO UPDATE SET text = excluded.text"
                     " RETURNING rowid");
    update = prepare("UPDATE documents SET text = ?3 WHERE rowid = ?1 AND path = ?2");
    erase = prepare("DELETE FROM documents WHERE path = ?");
    begin = prepare("BEGIN");
    end = prepare("COMMIT");
    savepoint = prepare("SAVEPOINT one");
    release = prepare("RELEASE one");
    selectFinding = prepare("SELECT path, key FROM findings WHERE path = ?");
    // Updates in place instead of replacing the row: the finding keeps its rowid, and the trigger
    // on changed keys runs. A replacement would not run the delete trigger by default, which would
    // leave the old key in the index.
    upsertFinding = prepare("INSERT INTO findings VALUES (?, ?, ?)"
                            " ON CONFLICT (path) DO UPDATE SET key = excluded.key, offered = excluded.offered");
    // The searches share the first three parameters; a fourth, the text sought, exists in two of
    // them, and `find` binds it by counting.
    constexpr auto kRange = " rowid >= ?1 AND rowid < ?2 ORDER BY rowid LIMIT ?3";
    findOffered = prepare(fmt::format("SELECT path FROM findings WHERE offered = 1 AND{}", kRange).c_str());
    findByTrigrams =
        prepare(fmt::format("SELECT path FROM findings WHERE rowid IN"
                            " (SELECT rowid FROM findingKeys WHERE findingKeys MATCH ?4 AND{}) ORDER BY rowid",
                            kRange)
                    .c_str());
    findByScan = prepare(fmt::format("SELECT path FROM findings WHERE instr(key, ?4) > 0 AND{}", kRange).c_str());
    lastFinding = prepare("SELECT ifnull(max(rowid), 0) FROM findings");

    // Comes after the set-up, since the syncer opens the log without creating it and throws when
    // it is not there.
    syncer = std::make_unique<LogSyncer>(file + "-wal");
    copier = std::make_unique<LogCopier>(file);
    // Takes the place of SQLite's automatic checkpoint, which uses the same hook, so the copier
    // alone decides when the log is copied.
    sqlite3_wal_hook(opened, onCommit, copier.get());
    // The copier holds the log for a moment now and then, which would otherwise fail a commit that meets it.
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
}

std::optional<std::string> Store::read(const std::string& path) {
    auto rows = run(selectOne, {path});
    return rows.empty() ? std::nullopt : std::move(rows.front().text);
}

Store::Loaded Store::take(const std::string& path) {
    if (auto kept = records.take(path))
        return {std::move(kept->text), std::move(kept->record)};
    return {read(path), {}};
}

// To be called after the commit that stored the text, since `commit` forgets the records of the
// paths it changes.
void Store::keep(const std::string& path, std::string text, std::any record) {
    records.keep(path, {std::move(text), std::move(record)});
}

std::vector<Document> Store::readAll(const std::string& prefix) {
    return run(selectRange, {prefix, prefix + kAfterEveryPath});
}

std::vector<std::string> Store::find(const std::string& sought, std::size_t limit, std::uint64_t start) {
    check(sqlite3_step(lastFinding.get()) == SQLITE_ROW ? SQLITE_OK : sqlite3_errcode(database.get()));
    const std::int64_t last = sqlite3_column_int64(lastFinding.get(), 0);
    // The value is read before the reset, which ends the statement's read; left open, it would
    // keep the log from starting again.
    check(sqlite3_reset(lastFinding.get()));

    const Statement& statement = sought.empty()                   ? findOffered
                                 : characters(sought) >= kTrigram ? findByTrigrams
                                                                  : findByScan;
    const std::string text = &statement == &findByTrigrams ? phrase(sought) : sought;
    // Searches from the chosen row to the end, then from the beginning up to that row, so no
    // finding comes twice. With a last row of 10, a start of 25 gives 25 % 11 = 3: rows 3 and up,
    // then 0 to 2. An empty table gives 0.
    const auto from = static_cast<std::int64_t>(start % static_cast<std::uint64_t>(last + 1));
    std::vector<std::string> paths = find(statement, text, limit, from, INT64_MAX);
    for (std::string& path : find(statement, text, limit - paths.size(), 0, from))
        paths.push_back(std::move(path));
    return paths;
}

bool Store::isFindable(const std::string& path) {
    return !run(selectFinding, {path}).empty();
}

std::vector<std::string> Store::find(const Statement& statement, const std::string& sought, std::size_t limit,
                                     std::int64_t from, std::int64_t to) {
    std::vector<std::string> paths;
    if (limit == 0 || from >= to)
        return paths;
    sqlite3_stmt* query = statement.get();
    check(sqlite3_bind_int64(query, 1, from));
    check(sqlite3_bind_int64(query, 2, to));
    check(sqlite3_bind_int64(query, 3, static_cast<std::int64_t>(limit)));
    if (sqlite3_bind_parameter_count(query) == 4)
        check(sqlite3_bind_text(query, 4, sought.data(), static_cast<int>(sought.size()), SQLITE_STATIC));
    while (sqlite3_step(query) == SQLITE_ROW)
        paths.push_back(column(query, 0));
    check(sqlite3_reset(query));
    return paths;
}

void Store::commit(const std::vector<Document>& changes, const std::vector<Finding>& findings) {
    if (changes.empty() && findings.empty())
        return;
    // The transaction is gone, so a write now would be saved on its own, without the commits
    // before it.
    if (batch == BatchState::Lost)
        throw StoreFailure("the store failed: the batch was lost");
    const bool isInOwnTransaction = batch == BatchState::None;
    // One statement undoes itself when it fails, and leaves the batch as it was; several need a savepoint.
    const bool isSaved = !isInOwnTransaction && changes.size() + findings.size() > 1;
    try {
        if (isInOwnTransaction || isSaved)
            run(isInOwnTransaction ? begin : savepoint);
        for (const auto& [path, text] : changes) {
            if (text)
                write(path, *text);
            else
                remove(path);
        }
        // The flag is bound as text; the column's INTEGER type turns it into the number that the
        // search for offered findings compares with.
        for (const auto& [path, key, offered] : findings)
            run(upsertFinding, {path, key, offered ? "1" : "0"});
        if (isInOwnTransaction || isSaved)
            run(isInOwnTransaction ? end : release);
        // A failed flush stops the process instead of throwing, so the rollback below is not
        // reached once the transaction has been committed.
        if (isInOwnTransaction)
            syncer->flushNow();
    } catch (...) {
        // The result is ignored: SQLite may have rolled back by itself, and then there is nothing
        // left to undo.
        if (isInOwnTransaction)
            sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        else if ((isSaved && sqlite3_exec(database.get(), "ROLLBACK TO one; RELEASE one", nullptr, nullptr, nullptr) !=
                                 SQLITE_OK) ||
                 sqlite3_get_autocommit(database.get()) != 0) {
            // SQLite gave up the whole transaction, and with it the commits that came before in the batch.
            batch = BatchState::Lost;
            loseBatch();
        }
        throw;
    }
    // Reached only on success. After a failure that was undone, the cached records still match
    // what is stored and may stay.
    ++commits;
    for (const Document& change : changes)
        records.forget(change.path);
}

void Store::write(const std::string& path, const std::string& text) {
    const std::uint64_t hash = std::hash<std::string_view>{}(path);
    // The low 16 bits pick the place, so hashes 0x10005 and 0x20005 share place 5 and the later
    // one takes it. The whole hash is compared before the row is used.
    KnownRow& known = knownRows[hash & (knownRows.size() - 1)];
    if (known.rowid != 0 && known.hash == hash) {
        sqlite3_stmt* statement = update.get();
        check(sqlite3_bind_int64(statement, 1, known.rowid));
        check(sqlite3_bind_text(statement, 2, path.data(), static_cast<int>(path.size()), SQLITE_STATIC));
        check(sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC));
        sqlite3_step(statement);
        check(sqlite3_reset(statement));
        // The row checks its path, so a row that a lost batch took back, that another document has since, or that
        // another path of the same hash left here, is never written in its place: nothing changes, and the
        // document is written as a new one.
        if (sqlite3_changes64(database.get()) == 1)
            return;
        known = {};
    }
    sqlite3_stmt* statement = upsert.get();
    check(sqlite3_bind_text(statement, 1, path.data(), static_cast<int>(path.size()), SQLITE_STATIC));
    check(sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC));
    std::optional<std::int64_t> rowid;
    while (sqlite3_step(statement) == SQLITE_ROW)
        rowid = sqlite3_column_int64(statement, 0);
    check(sqlite3_reset(statement));
    if (rowid)
        known = {hash, *rowid};
}

void Store::remove(const std::string& path) {
    run(erase, {path});
    // Without this, the next write of the path would first try an update on a row that is gone.
    const std::uint64_t hash = std::hash<std::string_view>{}(path);
    if (KnownRow& known = knownRows[hash & (knownRows.size() - 1)]; known.hash == hash)
        known = {};
}

void Store::loseBatch() {
    // Clears every record, since there is no list of what the batch changed. The new version tells
    // callers that records they hold may be outdated.
    records.clear();
    ++commits;
}

void Store::beginBatch() {
    // The state changes only after BEGIN has succeeded. A second call within a batch throws, as
    // SQLite does not nest transactions, and leaves the batch open.
    run(begin);
    batch = BatchState::Open;
}

std::uint64_t Store::endBatch() {
    // The state is reset first, so that the store is out of the batch however this ends.
    const BatchState ended = std::exchange(batch, BatchState::None);
    try {
        if (ended == BatchState::Lost)
            throw StoreFailure("the store failed: the batch was lost");
        run(end);
    } catch (...) {
        // A COMMIT that fails can leave the transaction open, which would make the next BEGIN
        // fail.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        loseBatch();
        throw;
    }
    // Asked for after the COMMIT, so that the flush covers what it wrote to the log.
    return syncer->request();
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
    // The loop above ends on an error as it does on the last row; the reset returns that error.
    // The statement is ready for its next use even when the check throws.
    check(sqlite3_reset(statement.get()));
    return rows;
}

// Must follow the failed call directly: the message is that of the connection's latest call, and a
// rollback would replace it.
void Store::check(int result) {
    if (result != SQLITE_OK)
        throw StoreFailure(fmt::format("the store failed: {}", sqlite3_errmsg(database.get())));
}

} // namespace spotkick::server
