#pragma once

#include "core/Signal.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct bufferevent;
struct event;
struct event_base;
struct evbuffer_cb_entry;
struct evconnlistener;
struct evhttp;
struct evhttp_bound_socket;
struct evhttp_connection;
struct evhttp_request;

namespace spotkick::server {

/// The most that a request's head, and its body, may hold.
inline constexpr int kMaxHeaderBytes = 8 * 1024;
inline constexpr int kMaxBodyBytes = 64 * 1024;

/// How much of the HTTP port one client may take.
struct HttpLimits {
    /// From a connection's opening, or the first byte of a later request, to the end of the request's body.
    int requestSeconds = 10;
    /// A player holds up to three connections; this leaves room for a house that shares one address.
    int connectionsPerAddress = 256;
};

/// Keeps one client from holding the HTTP port: a deadline for each request to arrive whole, a cap on the connections
/// of one address, and descriptors to spare, so that the listener goes on answering when they run short: the oldest
/// connection that is not a live stream then makes room for the newest.
class Admission {
public:
    Admission(event_base& events, evhttp& http, evhttp_bound_socket& listener, HttpLimits limits);
    Admission(const Admission&) = delete;
    Admission& operator=(const Admission&) = delete;
    ~Admission();

    /// The request has arrived whole, so its deadline is met.
    void received(evhttp_request* request);
    /// The connection is kept open whatever happens, as is a live stream's, until `letClose`.
    void keepOpen(evhttp_connection* connection);
    void letClose(evhttp_connection* connection);
    /// Closes the connections whose request is overdue. Call it each second.
    void sweep();

    std::size_t count() const { return connections.size(); }

    /// A connection has closed, whoever closed it.
    Signal<evhttp_connection*> onClosed;

private:
    using Time = std::chrono::steady_clock::time_point;

    struct Connection {
        std::string address;
        std::chrono::seconds timeForRequest;
        /// None while the connection waits between requests.
        std::optional<Time> deadline;
        bool isOpenForEver = false;
        evbuffer_cb_entry* watch = nullptr;
        /// Tells the older of two connections.
        std::uint64_t number = 0;
    };

    void admitWaiting();
    void admit(evhttp_connection* connection, bufferevent* socket);
    void forget(evhttp_connection* connection);

    /// Closes the oldest connection that is not a live stream, to make room for a newer one. False when all are.
    bool closeOldest();

    HttpLimits limits;
    evconnlistener* acceptor;
    event* admitter;
    std::uint64_t lastNumber = 0;
    /// Made for connections that libevent has accepted and not yet read from.
    std::vector<bufferevent*> waiting;
    std::map<evhttp_connection*, Connection> connections;
    std::map<std::string, int> countOfAddress;
};

} // namespace spotkick::server
