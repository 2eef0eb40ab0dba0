/*
 * Reads and answers HTTP with libevent on a thread of its own, so that the thread that runs the
 * calls does not wait for sockets. `read` queues a copy of each request for `takeRequests`, while
 * `answer`, `keepForStream` and `close` queue orders that `carryOutOrders` carries out. The mutex
 * guards both queues, the waiting requests, the order counts and the flags for stopping and
 * pausing. The libevent objects, the admission, the streams and the ids by connection are touched
 * by the transport's thread alone while it runs, and so need no lock.
 */
#include "server/http/HttpTransport.h"

#include "core/Log.h"
#include "platform/wire/Form.h"
#include "platform/wire/ServerResponseCodes.h"

#include <event2/buffer.h>
#include <event2/bufferevent.h>
#include <event2/event.h>
#include <event2/http.h>
#include <event2/http_struct.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <pthread.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace spotkick::server {

/// A process that forks, as the tests do for a second game, first has each transport's thread pause where it holds
/// no lock: one caught in the middle of its work would leave the child with the locks that it held, such as the
/// allocator's. The thread sleeps in the kernel most of the time, and is woken for it.
class TransportPauses {
public:
    static void add(HttpTransport& transport) {
        const std::lock_guard lock(mutex);
        static std::once_flag registered;
        // Handlers of `pthread_atfork` cannot be taken back, so they are registered once for the
        // process and go through whichever transports run at the time.
        std::call_once(registered, [] { ::pthread_atfork(pauseAll, resumeAll, resumeAll); });
        running.push_back(&transport);
    }

    static void remove(HttpTransport& transport) {
        const std::lock_guard lock(mutex);
        std::erase(running, &transport);
    }

private:
    // The mutex stays locked over the fork until `resumeAll`, so no transport comes or goes
    // between the two. The child holds its own copy of the locked mutex, which is why it runs
    // `resumeAll` too.
    static void pauseAll() {
        mutex.lock();
        for (HttpTransport* transport : running)
            transport->pause();
    }

    static void resumeAll() {
        for (HttpTransport* transport : running)
            transport->resume();
        mutex.unlock();
    }

    static inline std::mutex mutex;
    static inline std::vector<HttpTransport*> running;
};

namespace {

constexpr int kIdleSeconds = 120;
constexpr timeval kSweepBeat{.tv_sec = 1, .tv_usec = 0};

/// Sends small writes at once, on every connection that the socket accepts. Returns its port.
int tuneListener(evutil_socket_t socket) {
    // Accepted sockets inherit TCP_NODELAY from the listener. libevent has the socket listening
    // already, so the second call to listen only changes the length of its queue.
    const int on = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    ::listen(socket, SOMAXCONN);

    // Large enough for an IPv4 address as well, whose port lies at the same place. Asking the
    // socket gives the real port when 0 was bound.
    sockaddr_in6 address{};
    socklen_t size = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin6_port);
}

// Splits first and decodes afterwards, so an encoded slash stays inside its piece. "/db/a%20b"
// gives "db" and "a b", and "/db/" gives "db" and an empty piece.
std::vector<std::string> pathOf(evhttp_request* request) {
    const char* whole = evhttp_uri_get_path(evhttp_request_get_evhttp_uri(request));
    const std::string_view all = whole ? whole : "";
    std::vector<std::string> pieces;
    pieces.reserve(std::ranges::count(all, '/'));
    for (std::string_view rest = all; rest.starts_with('/');) {
        // Without a further slash, `find` gives npos, and one less than that still reaches past
        // the end, so the piece is all that is left.
        const std::string_view piece = rest.substr(1, rest.find('/', 1) - 1);
        rest.remove_prefix(1 + piece.size());
        auto decoded = platform::urlDecode(piece);
        if (!decoded)
            return {};
        pieces.push_back(std::move(*decoded));
    }
    return pieces;
}

std::string headerOf(evhttp_request* request, const char* name) {
    const char* value = evhttp_find_header(evhttp_request_get_input_headers(request), name);
    return value ? value : "";
}

// The scheme must match to the letter: "bearer x" gives an empty token, as does a missing header.
std::string bearerTokenOf(evhttp_request* request) {
    constexpr std::string_view kScheme = "Bearer ";
    std::string value = headerOf(request, "Authorization");
    return value.starts_with(kScheme) ? value.substr(kScheme.size()) : "";
}

// Copies the body, since another thread reads it while the buffer remains libevent's.
std::string bodyOf(evhttp_request* request) {
    evbuffer* input = evhttp_request_get_input_buffer(request);
    std::string body(evbuffer_get_length(input), '\0');
    evbuffer_copyout(input, body.data(), body.size());
    return body;
}

} // namespace

/// What the thread that runs the calls asks of this one.
struct HttpTransport::Order {
    // An answer uses all the fields, the other kinds just the id.
    enum class Kind { Answer, KeepForStream, Close } kind;
    Id id;
    int code = 0;
    std::string content;
    const char* contentType = nullptr;
};

HttpTransport::HttpTransport(const std::string& address, int port, HttpLimits limits)
    : events(event_base_new(), event_base_free),
      http(nullptr, evhttp_free),
      ordersEvent(nullptr, event_free),
      sweepEvent(nullptr, event_free) {
    // The port is made only on a loop that exists, so the one check below covers the failure of
    // either.
    if (events)
        http.reset(evhttp_new(events.get()));
    if (!http)
        throw std::runtime_error("cannot make the HTTP port's event loop");
    evhttp_set_allowed_methods(http.get(), EVHTTP_REQ_GET | EVHTTP_REQ_POST);
    evhttp_set_max_headers_size(http.get(), kMaxHeaderBytes);
    evhttp_set_max_body_size(http.get(), kMaxBodyBytes);
    evhttp_set_timeout(http.get(), kIdleSeconds);
    evhttp_set_gencb(
        http.get(), [](evhttp_request* request, void* self) { static_cast<HttpTransport*>(self)->read(request); },
        this);

    // Gives the message below a reason even if the bind fails without setting errno.
    errno = EADDRNOTAVAIL;
    auto* listener = evhttp_bind_socket_with_handle(http.get(), address.c_str(), static_cast<ev_uint16_t>(port));
    if (!listener)
        throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", address, port, std::strerror(errno)));
    boundPort = tuneListener(evhttp_bound_socket_get_fd(listener));
    admission = std::make_unique<Admission>(*events, *http, *listener, limits);
    admission->onClosed.connect([this](evhttp_connection* connection) { closed(connection); });

    ordersEvent.reset(event_new(
        events.get(), ordersWaiting.descriptor(), EV_READ | EV_PERSIST,
        [](evutil_socket_t, short, void* self) { static_cast<HttpTransport*>(self)->carryOutOrders(); }, this));
    sweepEvent.reset(event_new(
        events.get(), -1, EV_PERSIST,
        [](evutil_socket_t, short, void* self) { static_cast<HttpTransport*>(self)->admission->sweep(); }, this));
    event_add(ordersEvent.get(), nullptr);
    event_add(sweepEvent.get(), &kSweepBeat);
    // Started last, since the thread uses all that is set up above. It joins the pauses after
    // that, as a fork waits until the thread of each transport listed there has paused.
    thread = std::jthread([this] { run(); });
    TransportPauses::add(*this);
}

// Leaves the pauses first, so that no fork waits for a thread that is ending. The connections are
// freed after the join, when no other thread uses the loop.
HttpTransport::~HttpTransport() {
    TransportPauses::remove(*this);
    {
        const std::lock_guard lock(mutex);
        isStopping = true;
    }
    ordersWaiting.raise();
    thread.join();
    // The requests that still wait are freed with their connections.
    http.reset();
    // Goes after the connections, whose closing it may still report to `closed`.
    admission.reset();
}

std::vector<HttpTransport::Request> HttpTransport::takeRequests() {
    // Cleared before the queue is taken. Were it cleared afterwards, a request queued in between
    // would lose its signal, and later ones would not raise it again, since they would find the
    // queue filled.
    requestsWaiting.clear();
    const std::lock_guard lock(mutex);
    return std::exchange(requests, {});
}

void HttpTransport::answer(Id id, int code, std::string content, const char* contentType) {
    carryOut(Order{.kind = Order::Kind::Answer,
                   .id = id,
                   .code = code,
                   .content = std::move(content),
                   .contentType = contentType});
}

void HttpTransport::keepForStream(Id id) {
    carryOut(Order{.kind = Order::Kind::KeepForStream, .id = id});
}

void HttpTransport::close(Id id) {
    carryOut(Order{.kind = Order::Kind::Close, .id = id});
}

// False once the request is answered or kept for a stream, or its connection has closed.
bool HttpTransport::isWaiting(Id id) const {
    const std::lock_guard lock(mutex);
    return waiting.contains(id);
}

// Must not be called on the transport's own thread, which would then wait for itself. Orders that
// other threads give meanwhile are waited for too.
void HttpTransport::awaitDone() {
    std::unique_lock lock(mutex);
    ordersCaughtUp.wait(lock, [this] { return ordersDone == ordersGiven; });
}

// Wakes the thread only for the first order in an empty queue: three orders given while it is busy
// cost one wake. The order is dropped without a word if its request has gone by the time it is
// carried out.
void HttpTransport::carryOut(Order order) {
    bool wasIdle = false;
    {
        const std::lock_guard lock(mutex);
        wasIdle = orders.empty();
        orders.push_back(std::move(order));
        ++ordersGiven;
    }
    if (wasIdle)
        ordersWaiting.raise();
}

void HttpTransport::run() {
    event_base_dispatch(events.get());
}

// libevent calls this with a whole request. No reply is sent here, so the request stays open in
// `waiting` until an order or its closing ends it.
void HttpTransport::read(evhttp_request* request) {
    admission->received(request);
    evhttp_connection* connection = evhttp_request_get_connection(request);
    bufferevent* socket = evhttp_connection_get_bufferevent(connection);
    Request read{.id = ++lastId,
                 .isPost = evhttp_request_get_command(request) == EVHTTP_REQ_POST,
                 .path = pathOf(request),
                 .bearerToken = bearerTokenOf(request),
                 .deadline = headerOf(request, platform::kDeadlineHeader.data()),
                 .body = bodyOf(request),
                 .isChunked = request->major > 1 || (request->major == 1 && request->minor >= 1),
                 .socket = bufferevent_getfd(socket)};
    if (!read.isPost) {
        // Whoever may be lent the socket must find it open and quiet, whatever the caller does meanwhile.
        bufferevent_disable(socket, EV_READ | EV_WRITE);
        // Keeps the admission from closing a connection whose socket may be lent to a stream. A
        // plain answer takes this back with `letClose`.
        admission->keepOpen(connection);
    }
    // Lets `closed`, which is told only the connection, find the request or the stream.
    idOfConnection[connection] = read.id;
    bool wasIdle = false;
    {
        const std::lock_guard lock(mutex);
        // Entered under the same lock that queues the request, so an answer cannot come before its
        // request can be found.
        waiting.emplace(read.id, request);
        wasIdle = requests.empty();
        requests.push_back(std::move(read));
    }
    if (wasIdle)
        requestsWaiting.raise();
}

void HttpTransport::carryOutOrders() {
    ordersWaiting.clear();
    std::unique_lock lock(mutex);
    // Stopping comes before all else, and orders still queued are then left undone.
    if (isStopping) {
        event_base_loopbreak(events.get());
        return;
    }
    // Waiting on the condition releases the mutex, so the thread sleeps here without a lock while
    // the process forks.
    if (isPauseAsked) {
        isPaused = true;
        pauseChanged.notify_all();
        pauseChanged.wait(lock, [this] { return !isPauseAsked; });
        isPaused = false;
    }
    // The orders are carried out without the lock, in the order given, so that the other thread
    // can go on giving more. A stream's keeping thus comes before its close.
    std::vector<Order> given = std::exchange(orders, {});
    lock.unlock();

    for (Order& order : given) {
        // Closes only a connection kept for a stream; for another id it does nothing. The entries
        // go before the connection is freed, so that `closed`, if told of it, finds nothing left
        // to do.
        if (order.kind == Order::Kind::Close) {
            if (const auto stream = streams.find(order.id); stream != streams.end()) {
                evhttp_connection* connection = stream->second;
                streams.erase(stream);
                idOfConnection.erase(connection);
                evhttp_connection_free(connection);
            }
            continue;
        }
        lock.lock();
        // The pointer stays good after the lock is dropped, since requests are freed on this
        // thread alone.
        const auto found = waiting.find(order.id);
        evhttp_request* request = found == waiting.end() ? nullptr : found->second;
        if (request)
            waiting.erase(found);
        lock.unlock();
        // Its connection has closed.
        if (!request)
            continue;
        evhttp_connection* connection = evhttp_request_get_connection(request);
        // The request gets no reply and its connection stays in `idOfConnection`, so that `closed`
        // can end the stream if the connection closes.
        if (order.kind == Order::Kind::KeepForStream) {
            streams.emplace(order.id, connection);
            continue;
        }
        idOfConnection.erase(connection);
        admission->letClose(connection);
        evhttp_add_header(evhttp_request_get_output_headers(request), "Content-Type", order.contentType);
        evbuffer_add(evhttp_request_get_output_buffer(request), order.content.data(), order.content.size());
        // The content is in the output buffer already, so no other buffer is passed. libevent
        // supplies the usual reason for the code, and frees the request once it has been sent.
        evhttp_send_reply(request, order.code, nullptr, nullptr);
        // libevent reads on while it writes an answer, only to see whether the caller closes, and would keep all that
        // a caller who never reads goes on sending. The connection is read again once its answer has gone, so that it
        // holds one request and one answer at a time, and each request that came before a half-close is answered.
        bufferevent_disable(evhttp_connection_get_bufferevent(connection), EV_READ);
    }

    lock.lock();
    // Counts the orders whose request had gone as well, or `awaitDone` would wait for them for
    // ever.
    ordersDone += given.size();
    ordersCaughtUp.notify_all();
}

// Forgets whatever the connection still had. One whose last request was answered has no id here,
// and one kept for a stream has no entry in `waiting`.
void HttpTransport::closed(evhttp_connection* connection) {
    const auto found = idOfConnection.find(connection);
    if (found == idOfConnection.end())
        return;
    const Id id = found->second;
    idOfConnection.erase(found);
    streams.erase(id);
    const std::lock_guard lock(mutex);
    const auto request = waiting.find(id);
    if (request == waiting.end())
        return;
    // A connection that fails while its request waits, as on a timeout, may leave the request to whoever holds it.
    if (!evhttp_request_get_connection(request->second))
        evhttp_request_free(request->second);
    waiting.erase(request);
}

// Returns with the mutex released, so the fork does not copy it locked. A thread that is stopping
// leaves its loop without pausing, which is why that ends the wait too.
void HttpTransport::pause() {
    {
        std::unique_lock lock(mutex);
        isPauseAsked = true;
    }
    ordersWaiting.raise();
    std::unique_lock lock(mutex);
    pauseChanged.wait(lock, [this] { return isPaused || isStopping; });
}

// In the child of a fork this only resets the flag, since the transport's thread does not exist
// there.
void HttpTransport::resume() {
    const std::lock_guard lock(mutex);
    isPauseAsked = false;
    pauseChanged.notify_all();
}

} // namespace spotkick::server
