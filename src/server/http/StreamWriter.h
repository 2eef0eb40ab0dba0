#pragma once

#include "server/Wakeup.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace spotkick::server {

/// Writes the bytes of the live streams on a thread of its own, so that neither the sockets' writes nor their events
/// cost the thread that runs the calls. That thread decides what each reader hears and hands it over in order; this
/// one frames it in chunks, keeps what a socket does not take yet, and lets go of a reader who hangs up, falls more
/// than `kMostUnsentBytes` behind or takes nothing for `kStallSeconds`.
///
/// A socket is lent, not given: the writer never closes one. Its owner closes it once `released` has named its reader,
/// and never before, since the writer may use the descriptor until then.
class StreamWriter {
public:
    using Reader = std::uint64_t;

    /// A reader this far behind is let go of. It loses nothing: a new stream starts with all there is.
    static constexpr std::size_t kMostUnsentBytes = 256 * 1024;
    static constexpr int kStallSeconds = 60;

    StreamWriter();
    /// Stops the thread. The sockets that it still held are its owner's again.
    ~StreamWriter();
    StreamWriter(const StreamWriter&) = delete;
    StreamWriter& operator=(const StreamWriter&) = delete;

    /// From now on the writer alone uses `socket`, which is non-blocking. `head` goes out as it stands, before
    /// anything sent to `reader`; the body is chunked unless `isChunked` is false, when it ends with the connection.
    void take(Reader reader, int socket, std::string head, bool isChunked);
    /// Each of the readers hears `bytes` after all that was sent to it before, as one chunk.
    void send(std::vector<Reader> readers, std::string bytes);
    /// Lets go of the reader's socket. `released` names it once the writer has done with the descriptor.
    void release(Reader reader);
    /// The same, waiting until the writer has done with it.
    void releaseNow(Reader reader);
    /// Waits until the writer has carried out all that it was handed: each socket has taken its bytes, or has no room.
    void awaitWritten();

    /// Readable while `released` has readers to give back.
    int releasedSignal() const { return releasedWaiting.descriptor(); }
    /// The readers whose sockets the writer has let go of since the last call, whatever the reason.
    std::vector<Reader> released();

private:
    struct Order;
    struct Stream;
    class Streams;

    void hand(Order order);
    void run(const std::stop_token& stop);

    std::mutex mutex;
    std::vector<Order> orders;
    bool isAsleep = false;
    std::vector<Reader> letGo;
    std::uint64_t ordersDone = 0;
    std::uint64_t ordersGiven = 0;
    std::condition_variable ordersCaughtUp;
    Wakeup ordersWaiting;
    Wakeup releasedWaiting;
    int sockets;
    std::jthread thread;
};

} // namespace spotkick::server
