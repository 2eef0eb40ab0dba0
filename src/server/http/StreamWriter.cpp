#include "server/http/StreamWriter.h"

#include "core/Log.h"

#include <pthread.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <optional>
#include <shared_mutex>
#include <span>
#include <stdexcept>
#include <unordered_map>

namespace spotkick::server {
namespace {

using Clock = std::chrono::steady_clock;

/// Held shared while the writer works. A process that forks, as the tests do for a second game, takes it whole first:
/// a writer caught in the middle would leave the child with the locks that it held, such as the allocator's.
std::shared_mutex working;

void letNoWorkCrossAFork() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        ::pthread_atfork([] { working.lock(); }, [] { working.unlock(); }, [] { working.unlock(); });
    });
}

/// The ids of the readers start at 1, so this names the signal of new orders among the sockets.
constexpr std::uint64_t kOrdersSignal = 0;
/// How often the writer looks for readers that have taken nothing for too long, when nothing else wakes it.
constexpr int kStallCheckMs = 1000;
/// What a stream that has caught up keeps of its buffer for the next bytes.
constexpr std::size_t kKeptCapacity = 16 * 1024;

} // namespace

struct StreamWriter::Order {
    enum class Kind { Take, Send, Release };

    Kind kind;
    std::vector<Reader> readers;
    std::string bytes;
    int socket = -1;
    bool isChunked = true;
};

struct StreamWriter::Stream {
    int socket;
    bool isChunked;
    /// What the socket has not taken yet begins at `sent`.
    std::string unsent;
    std::size_t sent = 0;
    /// The socket is watched for room, and has taken nothing since this time.
    std::optional<Clock::time_point> waitingSince;
};

StreamWriter::StreamWriter() : sockets(::epoll_create1(EPOLL_CLOEXEC)) {
    if (sockets < 0)
        throw std::runtime_error(fmt::format("cannot watch the streams' sockets: {}", std::strerror(errno)));
    epoll_event watch{.events = EPOLLIN, .data = {.u64 = kOrdersSignal}};
    ::epoll_ctl(sockets, EPOLL_CTL_ADD, ordersWaiting.descriptor(), &watch);
    letNoWorkCrossAFork();
    thread = std::jthread([this](const std::stop_token& stop) { run(stop); });
    ::pthread_setname_np(thread.native_handle(), "streams");
}

StreamWriter::~StreamWriter() {
    thread.request_stop();
    ordersWaiting.raise();
    thread.join();
    ::close(sockets);
}

void StreamWriter::take(Reader reader, int socket, std::string head, bool isChunked) {
    hand({.kind = Order::Kind::Take,
          .readers = {reader},
          .bytes = std::move(head),
          .socket = socket,
          .isChunked = isChunked});
}

void StreamWriter::send(std::vector<Reader> readers, std::string bytes) {
    if (!readers.empty())
        hand({.kind = Order::Kind::Send, .readers = std::move(readers), .bytes = std::move(bytes)});
}

void StreamWriter::release(Reader reader) {
    hand({.kind = Order::Kind::Release, .readers = {reader}});
}

void StreamWriter::releaseNow(Reader reader) {
    release(reader);
    awaitWritten();
}

void StreamWriter::awaitWritten() {
    std::unique_lock lock(mutex);
    ordersCaughtUp.wait(lock, [this, given = ordersGiven] { return ordersDone >= given; });
}

std::vector<StreamWriter::Reader> StreamWriter::released() {
    // Cleared first, so that a reader let go of meanwhile signals again.
    releasedWaiting.clear();
    const std::scoped_lock lock(mutex);
    return std::exchange(letGo, {});
}

void StreamWriter::hand(Order order) {
    bool wake = false;
    {
        const std::scoped_lock lock(mutex);
        orders.push_back(std::move(order));
        ++ordersGiven;
        wake = std::exchange(isAsleep, false);
    }
    if (wake)
        ordersWaiting.raise();
}

/// The streams, which only the writer's thread reaches, so that they need no lock.
class StreamWriter::Streams {
public:
    explicit Streams(int sockets) : sockets(sockets) {}

    void take(Reader reader, int socket, std::string head, bool isChunked) {
        epoll_event watch{.events = EPOLLRDHUP, .data = {.u64 = reader}};
        if (::epoll_ctl(sockets, EPOLL_CTL_ADD, socket, &watch) != 0)
            return closedNow.push_back(reader);
        streams.emplace(reader, Stream{.socket = socket, .isChunked = isChunked, .unsent = std::move(head)});
        touched.push_back(reader);
    }

    void send(const std::vector<Reader>& readers, const std::string& bytes) {
        std::array<char, 2 * sizeof(std::size_t)> size{};
        const std::string_view hex(size.data(),
                                   std::to_chars(size.data(), size.data() + size.size(), bytes.size(), 16).ptr);
        for (const Reader reader : readers) {
            const auto found = streams.find(reader);
            if (found == streams.end())
                continue;
            std::string& unsent = found->second.unsent;
            if (found->second.isChunked)
                unsent.append(hex).append("\r\n").append(bytes).append("\r\n");
            else
                unsent.append(bytes);
            touched.push_back(reader);
        }
    }

    /// Writes each socket that was given bytes, once however many orders gave them. One that has no room is written
    /// when it has.
    void writeTouched() {
        for (const Reader reader : touched) {
            const auto found = streams.find(reader);
            if (found == streams.end())
                continue;
            if (!found->second.waitingSince)
                write(reader, found->second);
            else if (found->second.unsent.size() - found->second.sent > kMostUnsentBytes)
                close(reader);
        }
        touched.clear();
    }

    void hear(const epoll_event& event) {
        const auto found = streams.find(event.data.u64);
        if (found == streams.end())
            return;
        if ((event.events & (EPOLLRDHUP | EPOLLHUP | EPOLLERR)) != 0)
            return close(event.data.u64);
        if ((event.events & EPOLLOUT) != 0)
            write(event.data.u64, found->second);
    }

    void closeStalled() {
        const auto now = Clock::now();
        if (now - lastStallCheck < std::chrono::milliseconds(kStallCheckMs))
            return;
        lastStallCheck = now;
        std::vector<Reader> stalled;
        for (const auto& [reader, stream] : streams)
            if (stream.waitingSince && now - *stream.waitingSince > std::chrono::seconds(kStallSeconds))
                stalled.push_back(reader);
        for (const Reader reader : stalled)
            close(reader);
    }

    void close(Reader reader) {
        const auto found = streams.find(reader);
        if (found == streams.end())
            return;
        ::epoll_ctl(sockets, EPOLL_CTL_DEL, found->second.socket, nullptr);
        streams.erase(found);
        closedNow.push_back(reader);
    }

    /// The readers let go of since the last call.
    std::vector<Reader> closed() { return std::exchange(closedNow, {}); }

private:
    void write(Reader reader, Stream& stream) {
        bool tookSome = false;
        while (stream.sent < stream.unsent.size()) {
            const ssize_t taken = ::send(stream.socket, stream.unsent.data() + stream.sent,
                                         stream.unsent.size() - stream.sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (taken > 0) {
                stream.sent += static_cast<std::size_t>(taken);
                tookSome = true;
            } else if (taken < 0 && errno == EINTR) {
                continue;
            } else if (taken < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                break;
            } else {
                return close(reader);
            }
        }
        if (stream.sent == stream.unsent.size()) {
            stream.unsent.clear();
            stream.sent = 0;
            if (stream.unsent.capacity() > kKeptCapacity)
                stream.unsent.shrink_to_fit();
            if (std::exchange(stream.waitingSince, std::nullopt))
                watch(reader, stream, 0);
            return;
        }
        if (stream.unsent.size() - stream.sent > kMostUnsentBytes)
            return close(reader);
        if (!stream.waitingSince)
            watch(reader, stream, EPOLLOUT);
        if (!stream.waitingSince || tookSome)
            stream.waitingSince = Clock::now();
        // The front that was sent goes once it is most of the buffer, so that appending stays cheap.
        if (stream.sent > stream.unsent.size() / 2) {
            stream.unsent.erase(0, stream.sent);
            stream.sent = 0;
        }
    }

    void watch(Reader reader, const Stream& stream, std::uint32_t events) const {
        epoll_event watch{.events = events | EPOLLRDHUP, .data = {.u64 = reader}};
        ::epoll_ctl(sockets, EPOLL_CTL_MOD, stream.socket, &watch);
    }

    int sockets;
    std::unordered_map<Reader, Stream> streams;
    std::vector<Reader> touched;
    std::vector<Reader> closedNow;
    Clock::time_point lastStallCheck = Clock::now();
};

void StreamWriter::run(const std::stop_token& stop) {
    Streams streams(sockets);
    std::array<epoll_event, 256> ready{};
    int readyCount = 0;
    std::vector<Order> done;
    while (!stop.stop_requested()) {
        int timeoutMs = 0;
        {
            const std::shared_lock work(working);
            for (const epoll_event& event : std::span(ready).first(static_cast<std::size_t>(std::max(readyCount, 0))))
                if (event.data.u64 == kOrdersSignal)
                    ordersWaiting.clear();
                else
                    streams.hear(event);
            {
                const std::scoped_lock lock(mutex);
                done.swap(orders);
            }
            for (Order& order : done) {
                switch (order.kind) {
                case Order::Kind::Take:
                    streams.take(order.readers.front(), order.socket, std::move(order.bytes), order.isChunked);
                    break;
                case Order::Kind::Send: streams.send(order.readers, order.bytes); break;
                case Order::Kind::Release: streams.close(order.readers.front()); break;
                }
            }
            streams.writeTouched();
            streams.closeStalled();

            const std::vector<Reader> closed = streams.closed();
            {
                const std::scoped_lock lock(mutex);
                letGo.insert(letGo.end(), closed.begin(), closed.end());
                ordersDone += done.size();
                if (orders.empty()) {
                    isAsleep = true;
                    timeoutMs = kStallCheckMs;
                }
            }
            if (!done.empty())
                ordersCaughtUp.notify_all();
            if (!closed.empty())
                releasedWaiting.raise();
            done.clear();
        }
        readyCount = ::epoll_wait(sockets, ready.data(), static_cast<int>(ready.size()), timeoutMs);
    }
}

} // namespace spotkick::server
