#include "server/http/Admission.h"

#include "core/Log.h"

#include <arpa/inet.h>
#include <event2/buffer.h>
#include <event2/bufferevent.h>
#include <event2/event.h>
#include <event2/http.h>
#include <event2/listener.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>

namespace spotkick::server {
namespace {

using namespace std::chrono;

/// For the store, the relay, the mail and the log, whatever the connections take.
constexpr rlim_t kReservedDescriptors = 64;

/// What a connection's input may hold before it is read no further: the longest head, or a whole chunk of the longest
/// body, which are taken from it only once they are whole. It bounds what a caller may leave unread while libevent
/// writes an answer of its own, such as to a request it cannot parse.
constexpr std::size_t kMostUnreadBytes = kMaxHeaderBytes + kMaxBodyBytes;

/// Given up for a moment when the descriptors run out, so that a caller who waits can be told no. One for the process,
/// whose servers each listen on a thread of their own.
int spareDescriptor = -1;
std::mutex spareDescriptorMutex;

std::size_t mostConnectionsAllowed() {
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY)
        return 1 << 16;
    return files.rlim_cur > 2 * kReservedDescriptors ? files.rlim_cur - kReservedDescriptors : files.rlim_cur / 2;
}

std::string addressOf(int socket) {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    char text[INET6_ADDRSTRLEN] = "";
    if (::getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0)
        return "";
    if (peer.ss_family == AF_INET)
        ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(peer).sin_addr, text, sizeof text);
    else if (peer.ss_family == AF_INET6)
        ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr, text, sizeof text);
    return text;
}

/// A failure to accept that stays would have the listener called again at once, for ever. When the descriptors have
/// run out, the oldest caller waiting is let in and hung up on at once.
void refuseWhenOutOfDescriptors(evconnlistener* listener, void*) {
    const int error = errno;
    const std::lock_guard lock(spareDescriptorMutex);
    if ((error != EMFILE && error != ENFILE) || spareDescriptor < 0) {
        log::warning("cannot accept a connection: {}", std::strerror(error));
        return;
    }
    ::close(spareDescriptor);
    if (const int refused = ::accept(evconnlistener_get_fd(listener), nullptr, nullptr); refused >= 0)
        ::close(refused);
    spareDescriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}

} // namespace

Admission::Admission(event_base& events, evhttp& http, evhttp_bound_socket& listener, HttpLimits limits)
    : limits(limits),
      acceptor(evhttp_bound_socket_get_listener(&listener)),
      admitter(event_new(
          &events, -1, 0, [](evutil_socket_t, short, void* self) { static_cast<Admission*>(self)->admitWaiting(); },
          this)) {
    {
        const std::lock_guard lock(spareDescriptorMutex);
        if (spareDescriptor < 0)
            spareDescriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    }
    evconnlistener_set_error_cb(acceptor, refuseWhenOutOfDescriptors);

    // libevent tells the maker of a connection's socket nothing of the caller, so the connection is looked at as soon
    // as it is set up, before anything is read from it. The reference keeps the socket for that, whatever happens.
    evhttp_set_bevcb(
        &http,
        [](event_base* base, void* self) {
            bufferevent* socket = bufferevent_socket_new(base, -1, BEV_OPT_CLOSE_ON_FREE);
            bufferevent_incref(socket);
            bufferevent_setwatermark(socket, EV_READ, 0, kMostUnreadBytes);
            auto& admission = *static_cast<Admission*>(self);
            admission.waiting.push_back(socket);
            // libevent accepts all who wait in one go, and the descriptors of the connections that make room are
            // given back only after it, so it stops here until room has been made.
            if (admission.connections.size() + admission.waiting.size() >= mostConnectionsAllowed())
                evconnlistener_disable(admission.acceptor);
            event_active(admission.admitter, 0, 0);
            return socket;
        },
        this);
}

Admission::~Admission() {
    for (bufferevent* socket : waiting)
        bufferevent_decref(socket);
    for (auto& [connection, state] : connections)
        evhttp_connection_set_closecb(connection, nullptr, nullptr);
    event_free(admitter);
}

void Admission::received(evhttp_request* request) {
    const auto found = connections.find(evhttp_request_get_connection(request));
    if (found != connections.end())
        found->second.deadline.reset();
}

void Admission::keepOpen(evhttp_connection* connection) {
    const auto found = connections.find(connection);
    if (found != connections.end())
        found->second.isOpenForEver = true;
}

void Admission::letClose(evhttp_connection* connection) {
    const auto found = connections.find(connection);
    if (found != connections.end())
        found->second.isOpenForEver = false;
}

void Admission::sweep() {
    const Time now = steady_clock::now();
    std::vector<evhttp_connection*> overdue;
    for (const auto& [connection, state] : connections)
        if (state.deadline && *state.deadline <= now && !state.isOpenForEver)
            overdue.push_back(connection);
    for (evhttp_connection* connection : overdue)
        evhttp_connection_free(connection);
}

void Admission::admitWaiting() {
    for (bufferevent* socket : std::exchange(waiting, {})) {
        void* owner = nullptr;
        bufferevent_getcb(socket, nullptr, nullptr, nullptr, &owner);
        // A socket that libevent has let go of has no callbacks.
        if (owner)
            admit(static_cast<evhttp_connection*>(owner), socket);
        bufferevent_decref(socket);
    }
    // The limit is read each time, since it can be changed from outside.
    while (connections.size() > mostConnectionsAllowed() && closeOldest()) {
    }
    evconnlistener_enable(acceptor);
}

void Admission::admit(evhttp_connection* connection, bufferevent* socket) {
    const std::string address = addressOf(bufferevent_getfd(socket));
    const auto time = seconds(limits.requestSeconds);
    Connection& state = connections
                            .try_emplace(connection, Connection{.address = address,
                                                                .timeForRequest = time,
                                                                .deadline = steady_clock::now() + time,
                                                                .number = ++lastNumber})
                            .first->second;
    state.watch = evbuffer_add_cb(
        bufferevent_get_input(socket),
        [](evbuffer*, const evbuffer_cb_info* change, void* watched) {
            auto& state = *static_cast<Connection*>(watched);
            if (change->n_added > 0 && !state.deadline)
                state.deadline = steady_clock::now() + state.timeForRequest;
        },
        &state);
    evhttp_connection_set_closecb(
        connection, [](evhttp_connection* closed, void* self) { static_cast<Admission*>(self)->forget(closed); }, this);

    if (++countOfAddress[address] > limits.connectionsPerAddress)
        evhttp_connection_free(connection);
}

bool Admission::closeOldest() {
    const Connection* oldest = nullptr;
    evhttp_connection* chosen = nullptr;
    for (const auto& [connection, state] : connections)
        if (!state.isOpenForEver && (!oldest || state.number < oldest->number)) {
            oldest = &state;
            chosen = connection;
        }
    if (chosen)
        evhttp_connection_free(chosen);
    return chosen != nullptr;
}

void Admission::forget(evhttp_connection* connection) {
    const auto found = connections.find(connection);
    if (found == connections.end())
        return;
    evbuffer_remove_cb_entry(bufferevent_get_input(evhttp_connection_get_bufferevent(connection)), found->second.watch);
    if (--countOfAddress[found->second.address] <= 0)
        countOfAddress.erase(found->second.address);
    connections.erase(found);
    onClosed.emit(connection);
}

} // namespace spotkick::server
