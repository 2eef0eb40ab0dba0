#pragma once

#include "server/Wakeup.h"
#include "server/http/Admission.h"
#include "server/http/HttpExchange.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

struct event;
struct event_base;
struct evhttp;

namespace spotkick::server {

/// The server's HTTP port, on a thread of its own: it admits connections (`Admission`), reads each request whole and
/// writes each answer, so that the thread that runs the calls does neither. That thread takes the requests in the order
/// in which they were read, and answers each once.
///
/// A GET may become a live stream, whose socket is lent to a writer: its connection is neither read nor written nor
/// closed here while it waits, until it is answered, or else until `close` is asked for.
class HttpTransport {
public:
    using Id = HttpExchange::Id;
    using Request = HttpExchange::Request;

    /// Listens once it returns; port 0 takes any free one. Throws `std::runtime_error` when the port cannot be had.
    HttpTransport(const std::string& address, int port, HttpLimits limits);
    /// Stops the thread and closes every connection, streams and all.
    ~HttpTransport();
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;

    int port() const { return boundPort; }

    /// Readable while requests wait to be taken.
    int requestsSignal() const { return requestsWaiting.descriptor(); }
    /// The requests read since the last call, oldest first.
    std::vector<Request> takeRequests();

    /// Answers the request, unless it has been answered or its connection has closed.
    void answer(Id id, int code, std::string content, const char* contentType);
    /// The request's connection answers without end from now on, and is closed by `close` alone.
    void keepForStream(Id id);
    /// Closes the connection of a stream, whose socket nobody uses any longer.
    void close(Id id);
    /// True until the request has been answered, has become a stream or its connection has closed.
    bool isWaiting(Id id) const;
    /// Waits until all that was asked of the transport has been done: each answer is on its connection's way.
    void awaitDone();

private:
    struct Order;
    friend class TransportPauses;

    void read(evhttp_request* request);
    void carryOut(Order order);
    void carryOutOrders();
    void closed(evhttp_connection* connection);
    void run();
    void pause();
    void resume();

    std::unique_ptr<event_base, void (*)(event_base*)> events;
    std::unique_ptr<evhttp, void (*)(evhttp*)> http;
    std::unique_ptr<Admission> admission;
    int boundPort = 0;
    Id lastId = 0;
    /// Of the requests that wait and the streams; this thread's alone.
    std::unordered_map<evhttp_connection*, Id> idOfConnection;
    std::unordered_map<Id, evhttp_connection*> streams;

    mutable std::mutex mutex;
    /// Read on this thread, under the mutex, so that the other can ask `isWaiting`.
    std::unordered_map<Id, evhttp_request*> waiting;
    std::vector<Request> requests;
    std::vector<Order> orders;
    std::uint64_t ordersGiven = 0;
    std::uint64_t ordersDone = 0;
    std::condition_variable ordersCaughtUp;
    bool isStopping = false;
    /// A fork waits until the thread has stopped where it holds nothing that the child would need.
    bool isPauseAsked = false;
    bool isPaused = false;
    std::condition_variable pauseChanged;
    Wakeup requestsWaiting;
    Wakeup ordersWaiting;
    std::unique_ptr<event, void (*)(event*)> ordersEvent;
    std::unique_ptr<event, void (*)(event*)> sweepEvent;
    std::jthread thread;
};

} // namespace spotkick::server
