#include "server/store/LogSyncer.h"

#include "core/Log.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace spotkick::server {
namespace {

int openOrThrow(const std::string& path, int flags) {
    const int descriptor = ::open(path.c_str(), flags | O_CLOEXEC);
    if (descriptor < 0)
        throw std::runtime_error(fmt::format("cannot open {}: {}", path, std::strerror(errno)));
    return descriptor;
}

/// A flush that fails may have lost pages that the log had written, and a second one would not say so: SQLite would
/// go on from a log that the disk does not hold. The process stops, and the log is read again at the next start, as
/// after a crash; no call that the failed flush covered has been answered.
void flushOrStop(int file) {
    if (::fdatasync(file) == 0)
        return;
    log::error("cannot flush the store's log to the disk: {}; stopping", std::strerror(errno));
    std::abort();
}

} // namespace

LogSyncer::LogSyncer(const std::string& log) : logFile(openOrThrow(log, O_RDONLY)) {
    const std::string folderPath = std::filesystem::path(log).parent_path().string();
    const int folder = openOrThrow(folderPath.empty() ? "." : folderPath, O_RDONLY | O_DIRECTORY);
    const bool isFlushed = ::fsync(folder) == 0;
    ::close(folder);
    if (!isFlushed)
        throw std::runtime_error(fmt::format("cannot make {} durable: {}", log, std::strerror(errno)));
    thread = std::jthread([this](const std::stop_token& stop) { flushWhenAsked(stop); });
}

LogSyncer::~LogSyncer() {
    thread.request_stop();
    thread.join();
    ::close(logFile);
}

std::uint64_t LogSyncer::request() {
    std::uint64_t ticket = 0;
    {
        const std::lock_guard lock(mutex);
        ticket = ++requested;
    }
    changed.notify_all();
    return ticket;
}

bool LogSyncer::isDone(std::uint64_t ticket) const {
    const std::lock_guard lock(mutex);
    return ticket <= done;
}

void LogSyncer::await(std::uint64_t ticket) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return ticket <= done; });
}

void LogSyncer::flushNow() {
    flushOrStop(logFile);
}

void LogSyncer::acknowledge() {
    doneSignal.clear();
}

void LogSyncer::hold(bool held) {
    {
        const std::lock_guard lock(mutex);
        isHeld = held;
    }
    changed.notify_all();
}

void LogSyncer::flushWhenAsked(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, [this] { return requested > done && !isHeld; })) {
        const std::uint64_t ticket = requested;
        lock.unlock();
        flushOrStop(logFile);
        lock.lock();
        done = ticket;
        changed.notify_all();
        doneSignal.raise();
    }
}

} // namespace spotkick::server
