#include "bench/Bench.h"
#include "bench/RelayPlayers.h"

#include <fmt/core.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

namespace spotkick::bench {
namespace {

using namespace std::chrono_literals;
using test::RawSocket;

constexpr int kEmptyDatagramsPerSecond = 5000;
constexpr auto kFlood = 5s;
constexpr int kEventsPerSecond = 50;
constexpr int kTricklers = 2000;
constexpr auto kMostWaitForClosing = 30s;
constexpr auto kUnreadFlood = 10s;

/// Two players in a room, and a third who comes later.
class Room : public RelayPlayers {
public:
    explicit Room(test::ServerProcess& server)
        : RelayPlayers(server, 3, [](int player) { return player < 2 ? "flood" : "next"; }), port(server.port()) {
        connect();
        connect();
    }

    /// Sends reliable events from one player to the other while empty datagrams pour in.
    void playThroughFlood() {
        const RawSocket noise(RawSocket::Kind::Udp, port);
        const auto start = Clock::now();
        for (int sent = 0, empty = 0; Clock::now() < start + kFlood; service()) {
            const double elapsed = millisecondsSince(start);
            for (; empty < elapsed * kEmptyDatagramsPerSecond / 1000; ++empty)
                noise.send("");
            for (; sent < elapsed * kEventsPerSecond / 1000; ++sent)
                send(host->peers[0], true);
        }
        serviceUntil([this] { return reliableUnderWay == 0; });
    }

    /// In ms, from connecting to being in a room.
    double seatNewcomer() {
        const auto start = Clock::now();
        connect();
        return seated == 3 ? millisecondsSince(start) : -1;
    }

private:
    int port;
};

/// In ms, from sending a call to its answer's head.
double answerTime(int port, const std::string& idToken) {
    const RawSocket socket(RawSocket::Kind::Tcp, port);
    const auto start = Clock::now();
    socket.send(fmt::format("POST /functions/game_api_v1/inboxcheck HTTP/1.1\r\nAuthorization: Bearer {}\r\n"
                            "Content-Length: 0\r\n\r\n",
                            idToken));
    std::string answer;
    while ((answer += socket.receive()).find("\r\n\r\n") == std::string::npos && Clock::now() < start + 10s)
        std::this_thread::sleep_for(100us);
    return millisecondsSince(start);
}

const Benchmark relayFlood("guard-relay", [] {
    test::ServerProcess server;
    Room room(server);
    room.playThroughFlood();
    report("guard-relay-flood-p99", percentile(room.delays, 0.99), "ms");
    report("guard-relay-flood-lost", room.reliableUnderWay, "messages");
    report("guard-relay-newcomer", room.seatNewcomer(), "ms");
});

const Benchmark trickle("guard-http", [] {
    test::ServerProcess server;
    const CrowdMember caller = signUp(server, 1).front();
    std::vector<std::unique_ptr<RawSocket>> tricklers;
    for (int i = 0; i < kTricklers; ++i) {
        tricklers.push_back(std::make_unique<RawSocket>(RawSocket::Kind::Tcp, server.port(), "127.0.0.2"));
        tricklers.back()->send("POST /functions/game_api_v1/loadgamedata HTTP/1.1\r\nHost: x\r\n");
    }
    const auto start = Clock::now();
    report("guard-http-answer", answerTime(server.port(), caller.idToken), "ms");

    const auto closed = [&] {
        return std::ranges::count_if(tricklers, [](const auto& socket) { return socket->isClosed(); });
    };
    while (closed() < kTricklers * 9 / 10 && Clock::now() < start + kMostWaitForClosing) {
        for (const auto& socket : tricklers)
            if (!socket->isClosed())
                socket->send("X");
        std::this_thread::sleep_for(200ms);
    }
    report("guard-http-nine-in-ten-closed", millisecondsSince(start), "ms");
    report("guard-http-closed", 100.0 * static_cast<double>(closed()) / kTricklers, "%");
});

/// Sends the request again and again on one connection, as fast as the server takes it, and never reads an answer.
class UnreadFlood {
public:
    UnreadFlood(int port, const std::string& request) : socket(RawSocket::Kind::Tcp, port) {
        while (burst.size() < 64 * 1024)
            burst += request;
        pourer = std::jthread([this](const std::stop_token& stop) {
            while (!stop.stop_requested() && !socket.isClosed())
                if (::send(socket.descriptor(), burst.data(), burst.size(), MSG_DONTWAIT | MSG_NOSIGNAL) <= 0)
                    std::this_thread::sleep_for(1ms);
        });
    }

private:
    RawSocket socket;
    std::string burst;
    std::jthread pourer;
};

/// The server's most resident memory in MB during the flood, then once a second has passed since it closed; and the
/// bystander's answer times in ms meanwhile.
struct Flooded {
    double peak = 0;
    double after = 0;
    std::vector<double> answers;
};

Flooded flood(const test::ServerProcess& server, const std::string& request, const CrowdMember& bystander) {
    Flooded flooded;
    {
        const UnreadFlood flood(server.port(), request);
        for (const auto end = Clock::now() + kUnreadFlood; Clock::now() < end;) {
            flooded.peak = std::max(flooded.peak, residentMegabytes(server.pid()));
            flooded.answers.push_back(answerTime(server.port(), bystander.idToken));
            std::this_thread::sleep_for(50ms);
        }
    }
    std::this_thread::sleep_for(1s);
    flooded.after = residentMegabytes(server.pid());
    return flooded;
}

const Benchmark unread("guard-http-unread-memory", [] {
    test::ServerProcess server;
    const std::vector<CrowdMember> members = signUp(server, 2);
    report("guard-http-unread-memory-floor", residentMegabytes(server.pid()), "MB");
    const Flooded unsigned_ = flood(server, "GET /nothing HTTP/1.1\r\n\r\n", members[1]);
    report("guard-http-unread-memory", unsigned_.peak, "MB");
    report("guard-http-unread-memory-after", unsigned_.after, "MB");
    const Flooded signedIn = flood(server,
                                   fmt::format("POST /functions/game_api_v1/loadgamedata HTTP/1.1\r\n"
                                               "Authorization: Bearer {}\r\nContent-Length: 0\r\n\r\n",
                                               members[0].idToken),
                                   members[1]);
    report("guard-http-unread-memory-signed-in", signedIn.peak, "MB");
    report("guard-http-unread-memory-signed-in-after", signedIn.after, "MB");
    std::vector<double> answers = unsigned_.answers;
    answers.insert(answers.end(), signedIn.answers.begin(), signedIn.answers.end());
    report("guard-http-unread-memory-bystander", percentile(answers, 0.5), "ms");
    report("guard-http-unread-memory-bystander-p99", percentile(answers, 0.99), "ms");
});

} // namespace
} // namespace spotkick::bench
