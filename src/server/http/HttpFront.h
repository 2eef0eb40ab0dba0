#pragma once

#include "server/http/Admission.h"
#include "server/http/CallPace.h"
#include "server/http/LiveStreams.h"

struct event_base;
struct evhttp;
struct event;

namespace spotkick::server {

struct Function;

/// The server's TCP port: takes each HTTP request to sign-in, a function, the live database or the hosted files.
class HttpFront {
public:
    /// Port 0 takes any free one. Throws `std::runtime_error` when the port cannot be had.
    HttpFront(event_base& events, Backend& backend, const std::string& address, int port, HttpLimits limits = {});

    int port() const { return boundPort; }
    LiveStreams& streams() { return liveStreams; }
    /// Closes what is overdue. Call it each second.
    void sweep() { admission->sweep(); }

private:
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
    /// Lives while the connection of the exchange is open, so that an answer given later can tell whether the
    /// request is still there to be answered.
    std::weak_ptr<const bool> watch(const HttpExchange& exchange);

    event_base& loop;
    Backend& backend;
    /// Outlives the connections, which tell it when they close.
    std::unique_ptr<Admission> admission;
    CallPace pace;
    std::unordered_map<std::string, int> callsWaiting;
    std::unordered_map<evhttp_connection*, std::shared_ptr<const bool>> openConnections;
    std::unique_ptr<evhttp, void (*)(evhttp*)> http;
    LiveStreams liveStreams;
    std::unique_ptr<event, void (*)(event*)> batchEnd;
    /// Readable when batches have reached the disk, whose calls can then be answered.
    std::unique_ptr<event, void (*)(event*)> batchDurable;
    int boundPort = 0;
};

} // namespace spotkick::server
