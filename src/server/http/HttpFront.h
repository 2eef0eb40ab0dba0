#pragma once

#include "server/http/CallPace.h"
#include "server/http/HttpTransport.h"
#include "server/http/LiveStreams.h"

struct event_base;
struct event;

namespace spotkick::server {

struct Function;

/// The server's TCP port: takes each HTTP request to sign-in, a function, the live database or the hosted files. The
/// requests are read and answered by an `HttpTransport`, on its own thread; they are run on this one.
class HttpFront {
public:
    /// Port 0 takes any free one. Throws `std::runtime_error` when the port cannot be had.
    HttpFront(event_base& events, Backend& backend, const std::string& address, int port, HttpLimits limits = {});

    int port() const { return transport->port(); }
    LiveStreams& streams() { return liveStreams; }
    /// Waits until each answer given so far, and all that the streams were sent, has gone out as far as the sockets
    /// take it.
    void awaitWritten();

private:
    void takeRequests();
    void handle(HttpExchange exchange);
    void post(HttpExchange& exchange, const std::vector<std::string>& path);
    void get(HttpExchange& exchange, const std::vector<std::string>& path);
    void call(HttpExchange& exchange, const Function& function, int statusOfRefusal);
    std::optional<std::string> callerOf(const HttpExchange& exchange) const;
    static void endBatch(int socket, short what, void* self);
    static void answerDurable(int socket, short what, void* self);
    /// Each player's calls are paced; those of sign-in, which names nobody yet, are not.
    void run(HttpExchange& exchange, const Function& function, int statusOfRefusal, const std::string& uid);
    struct PacedCall;
    static void takeTurn(int socket, short what, void* waiting);

    event_base& loop;
    Backend& backend;
    CallPace pace;
    std::unordered_map<std::string, int> callsWaiting;
    /// Outlives the streams, whose sockets it closes.
    std::unique_ptr<HttpTransport> transport;
    LiveStreams liveStreams;
    std::unique_ptr<event, void (*)(event*)> requestsRead;
    std::unique_ptr<event, void (*)(event*)> batchEnd;
    /// Readable when batches have reached the disk, whose calls can then be answered.
    std::unique_ptr<event, void (*)(event*)> batchDurable;
};

} // namespace spotkick::server
