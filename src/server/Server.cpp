#include "server/Server.h"

#include "core/Log.h"
#include "server/functions/Call.h"
#include "server/http/HttpFront.h"
#include "server/matches/MatchReferee.h"
#include "server/relay/Relay.h"
#include "server/social/Friends.h"
#include "server/store/DocumentText.h"

#include <event2/event.h>
#include <sys/resource.h>

#include <csignal>

namespace spotkick::server {
namespace {

/// Servicing the relay on a beat costs a third of the processor time of servicing it for each datagram.
constexpr timeval kBusyBeat{.tv_sec = 0, .tv_usec = 1000};
constexpr timeval kIdleBeat{.tv_sec = 0, .tv_usec = 20000};

/// A port that is free for TCP may be taken for UDP.
constexpr int kTriesForAFreePort = 20;

using Event = std::unique_ptr<event, decltype(&event_free)>;

event_base* createEventLoop() {
    event_set_log_callback([](int, const char* line) { log::info("libevent: {}", line); });
    const std::unique_ptr<event_config, decltype(&event_config_free)> config(event_config_new(), event_config_free);
    event_config_set_flag(config.get(), EVENT_BASE_FLAG_PRECISE_TIMER);
    event_base* loop = event_base_new_with_config(config.get());
    if (!loop)
        throw std::runtime_error("cannot make an event loop");
    return loop;
}

Event raiseFlagOn(event_base& events, int signal, bool& flag) {
    const auto raise = [](evutil_socket_t, short, void* raised) { *static_cast<bool*>(raised) = true; };
    Event handler(evsignal_new(&events, signal, raise, &flag), event_free);
    event_add(handler.get(), nullptr);
    return handler;
}

} // namespace

Server::Server(const ServerOptions& options)
    : host(options.host),
      state(options.dataFolder, options.clock, options.seed),
      events(createEventLoop(), event_base_free),
      matches(std::make_unique<MatchReferee>(state)) {
    // Writing to a reader who has gone must be an error, not the end of the process.
    std::signal(SIGPIPE, SIG_IGN);

    for (int tries = 1; !relay; ++tries) {
        try {
            listen(options.port, options.httpLimits);
        } catch (const std::runtime_error&) {
            if (options.port != 0 || tries == kTriesForAFreePort)
                throw;
        }
    }
}

Server::~Server() = default;

void Server::listen(int port, HttpLimits limits) {
    http = std::make_unique<HttpFront>(*events, state, host, port, limits);
    const auto doorman = [this](std::string_view token) { return state.tokens().verify(kRelayToken, token); };
    const auto guests = [this](const std::string& room) -> std::optional<std::vector<std::string>> {
        if (!isId(room))
            return std::nullopt;
        const auto invited = state.store().read(challengeRoomPath(room));
        if (!invited)
            return std::nullopt;
        std::vector<std::string> uids;
        fromDocumentText(*invited, uids);
        return uids;
    };
    relay = std::make_unique<Relay>(host, http->port(), doorman, guests, *matches);
}

int Server::port() const {
    return http->port();
}

std::string Server::url() const {
    return fmt::format("http://{}:{}", host, port());
}

std::size_t Server::liveStreamCount() const {
    return http->streams().count();
}

void Server::run(const std::function<void()>& onReady) {
    bool isStopping = false;
    const Event onTerminate = raiseFlagOn(*events, SIGTERM, isStopping);
    const Event onInterrupt = raiseFlagOn(*events, SIGINT, isStopping);
    onReady();

    // NOLINTNEXTLINE(bugprone-infinite-loop): the signal events raise the flag from inside event_base_dispatch.
    while (!isStopping) {
        event_base_loopexit(events.get(), relay->isIdle() ? &kIdleBeat : &kBusyBeat);
        event_base_dispatch(events.get());
        tick();
    }
    state.commitBatch();
}

void Server::poll() {
    event_base_loop(events.get(), EVLOOP_NONBLOCK);
    tick();
    // A caller that moves a clock of its own between polls has each call answered, and hears each change, by the end
    // of the poll after it, however long the disk and the writer take in real time.
    state.commitBatch();
    http->awaitWritten();
}

void Server::tick() {
    try {
        relay->service();

        const std::time_t second = std::time(nullptr);
        if (std::exchange(lastTickSecond, second) != second) {
            state.reloadSettings();
            http->streams().keepAlive();
            matches->refundUnsettled();
        }
    } catch (const std::exception& fault) {
        log::error("Server tick failed: {}", fault.what());
    }
}

void allowManySockets() {
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0)
        return;
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);
}

} // namespace spotkick::server
