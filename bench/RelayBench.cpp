#include "bench/Bench.h"
#include "bench/Crowd.h"
#include "platform/wire/RelayTransport.h"

#include <cstring>
#include <thread>

namespace spotkick::bench {
namespace {

using namespace platform;
using namespace std::chrono_literals;

constexpr int kRooms = 500;
constexpr int kPlayers = 2 * kRooms;
constexpr int kMessagesPerSecond = 20;
constexpr int kSeconds = 8;
/// A match sends its steering unreliably, and a shot or a boost now and then reliably.
constexpr int kMessagesForEachReliable = 4;
constexpr std::uint8_t kUnreliableCode = 1, kReliableCode = 3;

/// All of the players on one socket, so that the measuring costs less than what is measured.
class Pairs {
public:
    explicit Pairs(test::ServerProcess& server) : crowd(signUp(server, kPlayers)) {
        enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, 4 * 1024 * 1024);
        const ENetAddress address{htonl(INADDR_LOOPBACK), static_cast<enet_uint16>(server.port())};
        for (int player = 0; player < kPlayers; ++player) {
            enet_host_connect(host.get(), &address, kRelayChannels, 0);
            serviceUntil([&] { return seated > player; });
        }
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

    std::vector<double> delays;
    int reliableUnderWay = 0;

private:
    void send(ENetPeer& peer, bool isReliable) {
        const Clock::time_point now = Clock::now();
        request::RaiseEvent event{isReliable ? kReliableCode : kUnreliableCode, Bytes(sizeof now)};
        std::memcpy(event.content.data(), &now, sizeof now);
        sendRelayMessage(peer, encodeRequest(event), isReliable ? Delivery::Reliable : Delivery::Unreliable);
        reliableUnderWay += isReliable ? 1 : 0;
    }

    void serviceUntil(const std::function<bool()>& isDone) {
        for (const auto end = Clock::now() + 5s; !isDone() && Clock::now() < end;)
            service();
    }

    void service() {
        ENetEvent event;
        for (int got = enet_host_service(host.get(), &event, 0); got > 0;
             got = enet_host_check_events(host.get(), &event)) {
            const RelayPacket packet(event.packet);
            if (event.type == ENET_EVENT_TYPE_CONNECT)
                takeSeat(*event.peer);
            else if (packet)
                hear(decodeNotice({packet->data, packet->dataLength}).value());
        }
        std::this_thread::sleep_for(200us);
    }

    void takeSeat(ENetPeer& peer) {
        const auto player = &peer - host->peers;
        configureRelayPeer(peer);
        const RelayRequest steps[] = {request::Hello{crowd[player].relayToken, "bench", "1"},
                                      request::EnterRegion{"local"},
                                      request::CreateRoom{.name = std::to_string(player / 2), .joinIfExists = true}};
        for (const RelayRequest& step : steps)
            sendRelayMessage(peer, encodeRequest(step));
    }

    void hear(const RelayNotice& notice) {
        seated += std::holds_alternative<notice::RoomEntered>(notice) ? 1 : 0;
        const auto* event = std::get_if<RelayEvent>(&notice);
        if (!event || event->code >= kFirstRelayEvent)
            return;
        Clock::time_point sendTime;
        std::memcpy(&sendTime, event->content.data(), sizeof sendTime);
        delays.push_back(millisecondsSince(sendTime));
        reliableUnderWay -= event->code == kReliableCode ? 1 : 0;
    }

    std::vector<CrowdMember> crowd;
    RelayHost host = createRelayHost(nullptr, kPlayers);
    int seated = 0;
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
