#pragma once

#include "server/http/Admission.h"
#include "server/http/LiveStreams.h"

struct event_base;
struct evhttp;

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

    Backend& backend;
    /// Outlives the connections, which tell it when they close.
    std::unique_ptr<Admission> admission;
    std::unique_ptr<evhttp, void (*)(evhttp*)> http;
    LiveStreams liveStreams;
    int boundPort = 0;
};

} // namespace spotkick::server
