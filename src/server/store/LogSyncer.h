#pragma once

#include "server/Wakeup.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace spotkick::server {

/// Flushes the store's write-ahead log to the disk on a thread of its own, so that the writer runs the next calls
/// while the last batch reaches the disk. Each request takes a ticket; it is done once a flush that began after the
/// request has ended, since a flush makes durable all that was written to the log before it.
class LogSyncer {
public:
    /// Opens the log, which the store has made already, and flushes its folder once so that the log's name is durable.
    /// Throws `std::runtime_error` when it cannot.
    explicit LogSyncer(const std::string& log);
    ~LogSyncer();
    LogSyncer(const LogSyncer&) = delete;
    LogSyncer& operator=(const LogSyncer&) = delete;

    /// Asks for all that the log holds now to be flushed, and returns the ticket that is done once it is.
    std::uint64_t request();
    bool isDone(std::uint64_t ticket) const;
    /// Waits until `ticket` is done.
    void await(std::uint64_t ticket);
    /// Flushes on the calling thread.
    void flushNow();

    /// Becomes readable each time tickets are done, until `acknowledge` reads it.
    int doneDescriptor() const { return doneSignal.descriptor(); }
    void acknowledge();

    /// While it is set, requests wait. For the tests of what happens meanwhile.
    void hold(bool isHeld);

private:
    void flushWhenAsked(const std::stop_token& stop);

    int logFile;
    Wakeup doneSignal;
    mutable std::mutex mutex;
    std::condition_variable_any changed;
    std::uint64_t requested = 0;
    std::uint64_t done = 0;
    bool isHeld = false;
    std::jthread thread;
};

} // namespace spotkick::server
