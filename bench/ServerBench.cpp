#include "bench/Bench.h"
#include "bench/Crowd.h"
#include "platform/wire/EventStream.h"
#include "server/store/Store.h"

#include <fmt/core.h>
#include <sys/epoll.h>
#include <unistd.h>

#include <array>
#include <deque>
#include <span>

namespace spotkick::bench {
namespace {

using namespace std::chrono_literals;
using test::RawSocket;

constexpr int kPlayers = 2000;
constexpr int kCallsAtOnce = 32;
/// The players come from many addresses, as on a network, since the server caps the connections of each.
constexpr std::size_t kAddresses = 64;
constexpr auto kPhase = 4s;

/// Commits a second of one small row each, with the server's own SQLite settings.
double measureFloor() {
    const TempFolder folder;
    server::Store store(folder.path() + "/floor.sqlite");
    int commits = 0;
    for (const auto end = Clock::now() + kPhase; Clock::now() < end; ++commits)
        store.commit({{"counter", std::to_string(commits)}});
    return perSecond(commits, kPhase);
}

/// Players who each hold a live stream and take turns to rename their teams.
class Renamers {
public:
    explicit Renamers(test::ServerProcess& server) {
        for (CrowdMember& member : signUp(server, kPlayers)) {
            const std::string address = fmt::format("127.0.0.{}", 2 + players.size() % kAddresses);
            Player& player = players.emplace_back(std::move(member), server.port(), address.c_str());
            player.stream.send(fmt::format("GET /db/users/{} HTTP/1.1\r\nAuthorization: Bearer {}\r\n\r\n",
                                           player.member.uid, player.member.idToken));
            epoll_event watch{.events = EPOLLIN, .data = {.ptr = &player}};
            ::epoll_ctl(streams, EPOLL_CTL_ADD, player.stream.descriptor(), &watch);
        }
        lastHeard = Clock::now();
        while (snapshots < kPlayers)
            listen();
    }
    ~Renamers() { ::close(streams); }

    /// Calls a second whose change was heard, when as many are made as the server can take.
    double runFlatOut() {
        run([this](Clock::duration) { return waiting < kCallsAtOnce; });
        return perSecond(static_cast<int>(delays.size()), kPhase);
    }

    /// The delays in ms from call to change, when calls are made at a steady rate whatever the server does.
    std::vector<double> runAt(double callsPerSecond) {
        run([&](std::chrono::duration<double> elapsed) {
            return static_cast<double>(delays.size()) + waiting < elapsed.count() * callsPerSecond;
        });
        return delays;
    }

private:
    struct Player {
        Player(CrowdMember member, int port, const char* address)
            : member(std::move(member)),
              calls(RawSocket::Kind::Tcp, port, address),
              stream(RawSocket::Kind::Tcp, port, address) {}

        CrowdMember member;
        RawSocket calls, stream;
        platform::EventStreamReader reader;
        std::optional<Clock::time_point> callTime;
    };

    void run(const std::function<bool(Clock::duration)>& isCallDue) {
        while (waiting > 0)
            listen();
        delays.clear();
        for (const auto start = Clock::now(); Clock::now() < start + kPhase; listen())
            while (!nextPlayer().callTime && isCallDue(Clock::now() - start))
                rename(nextPlayer());
    }

    Player& nextPlayer() { return players[callCount % players.size()]; }

    void rename(Player& player) {
        const std::string form = fmt::format("{}&name=Team{}", player.member.teamForm, ++callCount);
        player.calls.receive();
        player.callTime = Clock::now();
        player.calls.send(fmt::format("POST /functions/game_api_v1/updateteaminfo HTTP/1.1\r\n"
                                      "Authorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{}",
                                      player.member.idToken, form.size(), form));
        ++waiting;
    }

    void listen() {
        constexpr int kWaitMs = 1;
        std::array<epoll_event, kCallsAtOnce> ready{};
        const int count = ::epoll_wait(streams, ready.data(), ready.size(), kWaitMs);
        for (const epoll_event& event : std::span(ready).first(std::max(count, 0)))
            hear(*static_cast<Player*>(event.data.ptr));
        if (Clock::now() - lastHeard > 20s)
            throw std::runtime_error("the server has fallen silent");
    }

    /// The reader skips HTTP's own lines, since each event comes in a chunk of its own.
    void hear(Player& player) {
        for (const platform::StreamEvent& event : player.reader.feed(player.stream.receive())) {
            lastHeard = Clock::now();
            if (event.name == platform::kSnapshotEvent) {
                ++snapshots;
            } else if (const auto callTime = std::exchange(player.callTime, std::nullopt)) {
                delays.push_back(millisecondsSince(*callTime));
                --waiting;
            }
        }
    }

    int streams = ::epoll_create1(EPOLL_CLOEXEC);
    std::deque<Player> players;
    std::vector<double> delays;
    std::size_t callCount = 0;
    int snapshots = 0;
    int waiting = 0;
    Clock::time_point lastHeard;
};

const Benchmark serverLoad("server", [] {
    report("server-floor", measureFloor(), "commits/s");

    test::ServerProcess server;
    Renamers players(server);
    const double writes = players.runFlatOut();
    report("server-writes", writes, "calls/s");
    report("server-push-p99", percentile(players.runAt(writes / 2), 0.99), "ms");
    report("server-memory", residentMegabytes(server.pid()), "MB");
});

} // namespace
} // namespace spotkick::bench
