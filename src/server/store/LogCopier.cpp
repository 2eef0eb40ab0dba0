#include "server/store/LogCopier.h"

#include "core/Log.h"
#include "server/store/FullDisk.h"

#include <fmt/core.h>
#include <pthread.h>
#include <sqlite3.h>

#include <mutex>
#include <shared_mutex>
#include <stdexcept>

namespace spotkick::server {
namespace {

/// Copies what it can of the log without waiting for any other connection. The writer and the thread each find the
/// other copying now and then, which is no fault: the log keeps its pages for the next copy.
bool copyLog(sqlite3* connection) {
    const int result = sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (result != SQLITE_OK && result != SQLITE_BUSY)
        log::warning("cannot copy the store's log: {}", sqlite3_errmsg(connection));
    return result == SQLITE_OK;
}

/// SQLite flushes the database file only after a copy that reached the end of the log, which one made beside a
/// writer never does; the writer's own copy would then have to flush all of it.
bool flushDatabaseFile(sqlite3* connection) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK && file &&
        file->pMethods->xSync(file, SQLITE_SYNC_NORMAL) == SQLITE_OK)
        return true;
    log::warning("cannot flush the store's file to the disk");
    return false;
}

/// Held shared while a copy is under way. A process that forks, as the tests do for a second game, takes it whole
/// first: a copy caught in the middle would leave the child with the locks that it held, such as the allocator's.
std::shared_mutex copying;

void letNoCopyCrossAFork() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        ::pthread_atfork([] { copying.lock(); }, [] { copying.unlock(); }, [] { copying.unlock(); });
    });
}

} // namespace

LogCopier::LogCopier(const std::string& file) {
    if (sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, FullDisk::fileSystem()) != SQLITE_OK ||
        sqlite3_exec(connection, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const std::string reason = sqlite3_errmsg(connection);
        sqlite3_close(connection);
        throw std::runtime_error(fmt::format("cannot open {} a second time: {}", file, reason));
    }
    letNoCopyCrossAFork();
    thread = std::jthread([this](const std::stop_token& stop) { copyWhenDue(stop); });
}

LogCopier::~LogCopier() {
    thread.request_stop();
    thread.join();
    sqlite3_close(connection);
}

void LogCopier::logHolds(sqlite3* writer, int pages) {
    if (copied.exchange(false)) {
        copyLog(writer);
        pagesWhenDue = 0;
        return;
    }
    if (pages < pagesWhenDue + kPagesBeforeCopy)
        return;
    pagesWhenDue = pages;
    {
        const std::lock_guard lock(mutex);
        due = true;
    }
    logGrew.notify_one();
}

void LogCopier::copyWhenDue(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (logGrew.wait(lock, stop, [this] { return due; })) {
        due = false;
        lock.unlock();
        {
            const std::shared_lock copy(copying);
            // A copy that fails loses nothing: the log keeps every page until a later one succeeds.
            copied = copyLog(connection) && flushDatabaseFile(connection);
        }
        lock.lock();
    }
}

} // namespace spotkick::server
