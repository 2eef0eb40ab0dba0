#pragma once

#include "server/Backend.h"
#include "server/http/Admission.h"

#include <ctime>

struct event_base;

namespace spotkick::server {

class HttpFront;
class MatchReferee;
class Relay;

/// Where a server keeps its state, where it listens, and where it takes time and chance from.
struct ServerOptions {
    std::string dataFolder;
    std::string host = "127.0.0.1";
    /// For TCP and UDP alike. 0 takes any free one.
    int port = 5001;
    Clock clock = [] { return static_cast<int>(std::time(nullptr)); };
    std::uint64_t seed = 0;
    HttpLimits httpLimits{};
};

/// The whole server: the back end, run on the thread that calls `run` or `poll`, with HTTP (read and written on a
/// thread of its own) and the relay in front of it.
class Server {
public:
    /// Listens once it returns. Throws `std::runtime_error`, with a line for the user, when it cannot.
    explicit Server(const ServerOptions& options);
    ~Server();

    int port() const;
    std::string url() const;
    Backend& backend() { return state; }
    std::size_t liveStreamCount() const;

    /// Serves until SIGTERM or SIGINT. `onReady` is called once those signals are being caught.
    void run(const std::function<void()>& onReady);

    /// Serves what has arrived and returns, for a caller with a loop of its own.
    void poll();

private:
    void listen(int port, HttpLimits limits);
    void tick();

    std::string host;
    Backend state;
    std::unique_ptr<event_base, void (*)(event_base*)> events;
    std::unique_ptr<MatchReferee> matches;
    std::unique_ptr<HttpFront> http;
    std::unique_ptr<Relay> relay;
    std::time_t lastTickSecond = 0;
};

/// Each player holds up to three sockets, and the usual soft limit is 1,024 files.
void allowManySockets();

} // namespace spotkick::server
