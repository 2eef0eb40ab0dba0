#include "bench/Bench.h"
#include "online/rooms/NetClientManager.h"
#include "tests/support/Duel.h"
#include "tests/support/ScriptedPlayer.h"

namespace spotkick::bench {
namespace {

constexpr int kUdpAndIpHeaderBytes = 28;

/// A whole match between two scripted players, metered on the host's side.
class MeteredDuel : test::Duel {
public:
    /// In kbit/s while the ball is in play: the greater of the two directions.
    double bandwidth() {
        SetUp();
        meet(Role::Host);
        waitFor(model::MatchStateEnum::PLAYING);
        onBoth([this] { match().node().add<test::ScriptedPlayer>(options.seed); });

        const platform::RelayClient& relay = net::NetClientManager::instance().relay();
        double sent = 0, received = 0, seconds = 0;
        while (!match().isOver()) {
            const platform::RelayTraffic before = relay.traffic();
            step();
            if (!match().isPlaying())
                continue;
            const platform::RelayTraffic now = relay.traffic();
            sent += bits(now.sentBytes - before.sentBytes, now.sentDatagrams - before.sentDatagrams);
            received +=
                bits(now.receivedBytes - before.receivedBytes, now.receivedDatagrams - before.receivedDatagrams);
            seconds += kFrame;
        }
        return std::max(sent, received) / seconds / 1000;
    }

private:
    static double bits(unsigned bytes, unsigned datagrams) { return 8.0 * (bytes + datagrams * kUdpAndIpHeaderBytes); }

    void TestBody() override {}
};

const Benchmark traffic{"net", [] { report("net-bandwidth", MeteredDuel().bandwidth(), "kbit/s"); }};

} // namespace
} // namespace spotkick::bench
