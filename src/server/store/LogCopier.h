#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace spotkick::server {

/// Copies the write-ahead log of a database into its file, so that no commit waits while the database file is
/// written and flushed to the disk. Most of the log is copied and flushed on a thread and a connection of its own,
/// which never blocks the writer. The writer then copies the few pages that it wrote meanwhile, after which the log
/// starts again from its beginning instead of growing.
class LogCopier {
public:
    /// Copies when the log has grown by this many pages, 400 KB. Each copy ends with the writer's, which flushes the
    /// log and the file on the writer's thread, about a millisecond each time. Copying less often costs that thread
    /// less, but the flush of a larger copy holds up the log's own flushes, and with them every answer, for tens of
    /// milliseconds.
    static constexpr int kPagesBeforeCopy = 100;

    explicit LogCopier(const std::string& file);
    ~LogCopier();
    LogCopier(const LogCopier&) = delete;
    LogCopier& operator=(const LogCopier&) = delete;

    /// Called by the writer after each commit, on its own connection, with the pages that the log now holds.
    void logHolds(sqlite3* writer, int pages);

private:
    void copyWhenDue(const std::stop_token& stop);

    sqlite3* connection = nullptr;
    std::mutex mutex;
    std::condition_variable_any logGrew;
    bool due = false;
    std::atomic<bool> copied = false; ///< and flushed, by the thread
    int pagesWhenDue = 0;             ///< the writer's alone
    std::jthread thread;
};

} // namespace spotkick::server
