#include "bench/Bench.h"
#include "bench/Crowd.h"
#include "foundation/model/Club.h"
#include "platform/wire/EventStream.h"
#include "server/store/DocumentText.h"
#include "server/store/Store.h"

#include <csignal>
#include <fmt/core.h>
#include <poll.h>
#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <deque>
#include <fstream>
#include <span>
#include <sstream>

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

/// The processor time in ms that the server's calls' thread, its first, has taken so far.
double callsThreadMilliseconds(int pid) {
    std::ifstream stat(fmt::format("/proc/{}/task/{}/stat", pid, pid));
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the name, which is in brackets and may hold spaces, from the state on.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double user = 0;
    double system = 0;
    for (int number = 3; number <= 15 && fields >> field; ++number)
        if (number == 14)
            user = std::stod(field);
        else if (number == 15)
            system = std::stod(field);
    return (user + system) * 1000 / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

/// Players who each hold a live stream and take turns to rename their teams, or to make the calls of a mixed load.
class Renamers {
public:
    /// Each player's calls then go in turn: a rename, a bag of diamonds and a pack of gold, which the diamonds pay for.
    void mixCalls() { isMixed = true; }

    Renamers(test::ServerProcess& server, int count) : count(count) {
        for (CrowdMember& member : signUp(server, count)) {
            const std::string address = fmt::format("127.0.0.{}", 2 + players.size() % kAddresses);
            Player& player = players.emplace_back(std::move(member), server.port(), address.c_str());
            player.stream.send(fmt::format("GET /db/users/{} HTTP/1.1\r\nAuthorization: Bearer {}\r\n\r\n",
                                           player.member.uid, player.member.idToken));
            epoll_event watch{.events = EPOLLIN, .data = {.ptr = &player}};
            ::epoll_ctl(streams, EPOLL_CTL_ADD, player.stream.descriptor(), &watch);
        }
        lastHeard = Clock::now();
        while (snapshots < count)
            listen();
    }
    ~Renamers() { ::close(streams); }

    /// Calls a second whose change was heard, when as many are made as the server can take, and the delays.
    std::pair<double, std::vector<double>> runFlatOut() {
        run([this](Clock::duration) { return waiting < kCallsAtOnce; });
        return {perSecond(static_cast<int>(delays.size()), kPhase), delays};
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
        constexpr int kBagOfDiamonds = 125;
        constexpr int kPackOfGold = 130;
        const std::size_t turn = isMixed ? callCount / players.size() % 3 : 0;
        const std::string form = turn == 0 ? fmt::format("{}&name=Team{}", player.member.teamForm, callCount + 1)
                                           : fmt::format("offerId={}", turn == 1 ? kBagOfDiamonds : kPackOfGold);
        ++callCount;
        player.calls.receive();
        player.callTime = Clock::now();
        player.calls.send(fmt::format("POST /functions/game_api_v1/{} HTTP/1.1\r\n"
                                      "Authorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{}",
                                      turn == 0 ? "updateteaminfo" : "buyshopoffer", player.member.idToken, form.size(),
                                      form));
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

    int count;
    int streams = ::epoll_create1(EPOLL_CLOEXEC);
    std::deque<Player> players;
    std::vector<double> delays;
    std::size_t callCount = 0;
    int snapshots = 0;
    int waiting = 0;
    bool isMixed = false;
    Clock::time_point lastHeard;
};

constexpr int kClubs = 50'000;
/// Fewer than a player may make at once before the server paces them, so that the figures are of the calls alone.
constexpr int kSearches = 90;

/// Fills a stopped server's store with clubs, as it would have kept them before their names were indexed, so that
/// the server's start makes them findable too.
void foundClubs(const test::ServerProcess& server) {
    server::Store store(server.dataFolder() + "/store.sqlite");
    std::vector<server::Document> documents;
    for (int number = 0; number < kClubs; ++number) {
        const std::string id = fmt::format("club{:05}", number);
        const model::ClubInfo info{.id = id,
                                   .name = fmt::format("Club {} {}", number, "Rovers"),
                                   .tag = "C",
                                   .memberLimit = 30,
                                   .memberCount = 1 + number % 30};
        documents.push_back({"clubIds/" + id, "true"});
        documents.push_back({fmt::format("clubs/{}/info", id), server::toDocumentText(info)});
    }
    store.commit(documents);
}

/// A player's connection for calls, which counts the answers as they come in whole.
class Caller {
public:
    Caller(CrowdMember member, int port) : member(std::move(member)), socket(RawSocket::Kind::Tcp, port) {}

    void call(const std::string& function, const std::string& form) {
        sentAt = Clock::now();
        socket.send(fmt::format("POST /functions/game_api_v1/{} HTTP/1.1\r\n"
                                "Authorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{}",
                                function, member.idToken, form.size(), form));
        ++waiting;
    }

    /// The delay in ms of each answer that has come in whole.
    std::vector<double> hear() {
        std::vector<double> delays;
        buffer += socket.receive();
        for (std::size_t head; (head = buffer.find("\r\n\r\n")) != std::string::npos;) {
            const std::size_t length = buffer.find("Content-Length: ");
            const std::size_t size = length < head ? std::stoul(buffer.substr(length + 16)) : 0;
            if (buffer.size() < head + 4 + size)
                break;
            if (std::string_view(buffer).substr(head + 4).starts_with(R"({"error")"))
                ++refused;
            buffer.erase(0, head + 4 + size);
            delays.push_back(millisecondsSince(sentAt));
            --waiting;
        }
        if (Clock::now() - sentAt > 20s)
            throw std::runtime_error("the server has fallen silent");
        return delays;
    }

    bool isWaiting() const { return waiting > 0; }
    int descriptor() const { return socket.descriptor(); }

    CrowdMember member;
    /// Answers that refused the call.
    int refused = 0;

private:
    RawSocket socket;
    std::string buffer;
    Clock::time_point sentAt;
    int waiting = 0;
};

void awaitAny(const std::vector<const Caller*>& callers) {
    std::vector<pollfd> watched;
    for (const Caller* caller : callers)
        watched.push_back({.fd = caller->descriptor(), .events = POLLIN});
    ::poll(watched.data(), watched.size(), 1);
}

const std::string kMissingName = "clubName=Nowhere%20United";

const Benchmark clubSearch("server-club-search", [] {
    test::ServerProcess server;
    server.stop(SIGTERM);
    foundClubs(server);
    server.start();
    std::vector<CrowdMember> members = signUp(server, 3);
    Caller searcher(std::move(members[0]), server.port());

    std::vector<double> searches;
    while (searches.size() < kSearches) {
        searcher.call("getclubsbyname", kMissingName);
        std::vector<double> heard;
        while (heard.empty()) {
            awaitAny({&searcher});
            heard = searcher.hear();
        }
        searches.insert(searches.end(), heard.begin(), heard.end());
    }
    report("server-club-search", percentile(searches, 0.5), "ms");

    Caller looper(std::move(members[1]), server.port()), bystander(std::move(members[2]), server.port());
    std::vector<double> renames;
    int renameCount = 0;
    while (renames.size() < kSearches) {
        if (!looper.isWaiting())
            looper.call("getclubsbyname", kMissingName);
        if (!bystander.isWaiting())
            bystander.call("updateteaminfo", fmt::format("{}&name=Team{}", bystander.member.teamForm, ++renameCount));
        awaitAny({&looper, &bystander});
        looper.hear();
        for (const double delay : bystander.hear())
            renames.push_back(delay);
    }
    report("server-club-search-bystander", percentile(renames, 0.5), "ms");
});

constexpr int kLoadConnections = 8;
constexpr auto kRenameEvery = 50ms;

/// A player who loads the game data over and over, on many connections at once.
struct Loader {
    Loader(const CrowdMember& member, int port) {
        for (int i = 0; i < kLoadConnections; ++i)
            connections.emplace_back(member, port);
    }

    std::deque<Caller> connections;
    int loads = 0;
};

/// The median of a bystander's renames, at a person's pace, while each loader loads as fast as the server answers;
/// and the fewest loads a second that any of the loaders was given.
std::pair<double, double> loadWhileRenaming(std::deque<Loader>& loaders, Caller& bystander) {
    std::vector<const Caller*> callers{&bystander};
    for (Loader& loader : loaders)
        for (const Caller& connection : loader.connections)
            callers.push_back(&connection);
    const auto hearAll = [&] {
        awaitAny(callers);
        for (Loader& loader : loaders)
            for (Caller& connection : loader.connections) {
                const int refusedBefore = connection.refused;
                loader.loads += static_cast<int>(connection.hear().size()) - (connection.refused - refusedBefore);
            }
    };

    std::vector<double> renames;
    int renameCount = 0;
    auto nextRename = Clock::now();
    for (const auto end = Clock::now() + kPhase; Clock::now() < end;) {
        for (Loader& loader : loaders)
            for (Caller& connection : loader.connections)
                if (!connection.isWaiting())
                    connection.call("loadgamedata", "");
        if (!bystander.isWaiting() && Clock::now() >= nextRename) {
            bystander.call("updateteaminfo", fmt::format("{}&name=Team{}", bystander.member.teamForm, ++renameCount));
            nextRename += kRenameEvery;
        }
        hearAll();
        for (const double delay : bystander.hear())
            renames.push_back(delay);
    }
    const int fewest = std::ranges::min_element(loaders, {}, &Loader::loads)->loads;
    while (std::ranges::any_of(callers, &Caller::isWaiting)) {
        hearAll();
        bystander.hear();
    }
    return {percentile(renames, 0.5), perSecond(fewest, kPhase)};
}

const Benchmark loadBystander("server-load", [] {
    test::ServerProcess server;
    constexpr int kLoaders = 10;
    std::vector<CrowdMember> members = signUp(server, 2 + kLoaders);
    Caller bystander(std::move(members[0]), server.port());

    std::deque<Loader> loaders;
    loaders.emplace_back(members[1], server.port());
    const auto [rename, loads] = loadWhileRenaming(loaders, bystander);
    report("server-load-bystander", rename, "ms");
    report("server-load-loader", loads, "loads/s");

    loaders.clear();
    for (int i = 0; i < kLoaders; ++i)
        loaders.emplace_back(members[2 + i], server.port());
    const auto [renameAmongTen, fewestLoads] = loadWhileRenaming(loaders, bystander);
    report("server-load-bystander-ten", renameAmongTen, "ms");
    report("server-load-ten-fewest", fewestLoads, "loads/s");
});

const Benchmark serverLoad("server", [] {
    const double floor = measureFloor();
    report("server-floor", floor, "commits/s");

    test::ServerProcess server;
    Renamers players(server, kPlayers);
    const double renamesBefore = callsThreadMilliseconds(server.pid());
    const auto [writes, delays] = players.runFlatOut();
    const double renamesTime = callsThreadMilliseconds(server.pid()) - renamesBefore;
    report("server-writes", writes, "calls/s");
    report("server-writes-thread", 1000 * renamesTime / (writes * std::chrono::duration<double>(kPhase).count()),
           "us/call");
    report("server-writes-p99", percentile(delays, 0.99), "ms");
    // As many again join, so that twice as many listen while half of them call.
    Renamers latecomers(server, kPlayers);
    report("server-push-p99", percentile(latecomers.runAt(writes / 2), 0.99), "ms");
    report("server-memory", residentMegabytes(server.pid()), "MB");

    players.mixCalls();
    const double threadBefore = callsThreadMilliseconds(server.pid());
    const double mixed = players.runFlatOut().first;
    const double threadTime = callsThreadMilliseconds(server.pid()) - threadBefore;
    report("server-writes-mixed", mixed, "calls/s");
    report("server-writes-mixed-thread", 1000 * threadTime / (mixed * std::chrono::duration<double>(kPhase).count()),
           "us/call");
    report("server-writes-mixed-floors", mixed / floor, "floors");
    report("server-writes-mixed-p99", percentile(players.runAt(mixed / 2), 0.99), "ms");
});

} // namespace
} // namespace spotkick::bench
