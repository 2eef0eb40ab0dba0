#include "bench/Bench.h"
#include "bench/RelayPlayers.h"

namespace spotkick::bench {
namespace {

constexpr int kRooms = 500;
constexpr int kPlayers = 2 * kRooms;
constexpr int kMessagesPerSecond = 20;
constexpr int kSeconds = 8;
/// A match sends its steering unreliably, and a shot or a boost now and then reliably.
constexpr int kMessagesForEachReliable = 4;

/// Pairs of players, each pair in a room of its own, who play as a match does.
class Pairs : public RelayPlayers {
public:
    explicit Pairs(test::ServerProcess& server)
        : RelayPlayers(server, kPlayers, [](int player) { return std::to_string(player / 2); }) {
        for (int player = 0; player < kPlayers; ++player)
            connect();
        if (seated < kPlayers)
            throw std::runtime_error("not every player got a seat");
    }

    void play() {
        constexpr int kRate = kPlayers * kMessagesPerSecond;
        const auto start = Clock::now();
        for (int sent = 0; sent < kRate * kSeconds; service())
            for (; sent < kRate * kSeconds && sent < millisecondsSince(start) * kRate / 1000; ++sent)
                send(host->peers[sent % kPlayers], (sent + sent / kPlayers) % kMessagesForEachReliable == 0);
        serviceUntil([this] { return reliableUnderWay == 0; });
    }
};

const Benchmark relayLoad("relay", [] {
    test::ServerProcess server;
    Pairs pairs(server);
    pairs.play();
    report("relay-p50", percentile(pairs.delays, 0.5), "ms");
    report("relay-p99", percentile(pairs.delays, 0.99), "ms");
    report("relay-lost", pairs.reliableUnderWay, "messages");
});

} // namespace
} // namespace spotkick::bench
