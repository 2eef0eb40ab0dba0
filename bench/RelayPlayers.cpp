#include "bench/RelayPlayers.h"

#include <cstring>
#include <thread>

namespace spotkick::bench {
namespace {

using namespace platform;
using namespace std::chrono_literals;

constexpr std::uint8_t kUnreliableCode = 1, kReliableCode = 3;

} // namespace

RelayPlayers::RelayPlayers(test::ServerProcess& server, int players, std::function<std::string(int player)> roomOf)
    : host(createRelayHost(nullptr, players)),
      crowd(signUp(server, players)),
      roomOf(std::move(roomOf)),
      port(server.port()) {
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, 4 * 1024 * 1024);
}

void RelayPlayers::connect() {
    const int before = seated;
    const ENetAddress address{htonl(INADDR_LOOPBACK), static_cast<enet_uint16>(port)};
    enet_host_connect(host.get(), &address, kRelayChannels, 0);
    serviceUntil([&] { return seated > before; });
}

void RelayPlayers::send(ENetPeer& peer, bool isReliable) {
    const Clock::time_point now = Clock::now();
    request::RaiseEvent event{isReliable ? kReliableCode : kUnreliableCode, Bytes(sizeof now)};
    std::memcpy(event.content.data(), &now, sizeof now);
    sendRelayMessage(peer, encodeRequest(event), isReliable ? Delivery::Reliable : Delivery::Unreliable);
    reliableUnderWay += isReliable ? 1 : 0;
}

void RelayPlayers::serviceUntil(const std::function<bool()>& isDone) {
    for (const auto end = Clock::now() + 5s; !isDone() && Clock::now() < end;)
        service();
}

void RelayPlayers::service() {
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

void RelayPlayers::takeSeat(ENetPeer& peer) {
    const auto player = &peer - host->peers;
    configureRelayPeer(peer);
    const RelayRequest steps[] = {request::Hello{crowd[player].relayToken, "bench", "1"}, request::EnterRegion{"local"},
                                  request::CreateRoom{.name = roomOf(static_cast<int>(player)), .joinIfExists = true}};
    for (const RelayRequest& step : steps)
        sendRelayMessage(peer, encodeRequest(step));
}

void RelayPlayers::hear(const RelayNotice& notice) {
    seated += std::holds_alternative<notice::RoomEntered>(notice) ? 1 : 0;
    const auto* event = std::get_if<RelayEvent>(&notice);
    if (!event || event->code >= kFirstRelayEvent)
        return;
    Clock::time_point sendTime;
    std::memcpy(&sendTime, event->content.data(), sizeof sendTime);
    delays.push_back(millisecondsSince(sendTime));
    reliableUnderWay -= event->code == kReliableCode ? 1 : 0;
}

} // namespace spotkick::bench
