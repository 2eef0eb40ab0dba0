#include "platform/wire/RelayTransport.h"

namespace spotkick::platform {

RelayHost createRelayHost(const ENetAddress* address, std::size_t maxPeers) {
    constexpr enet_uint32 kUnlimitedBandwidth = 0;
    constexpr std::size_t kMaxWaitingBytes = 16 * kMaxRelayMessageBytes;

    static const bool isReady = enet_initialize() == 0;
    if (!isReady)
        return nullptr;

    RelayHost host(enet_host_create(address, maxPeers, kRelayChannels, kUnlimitedBandwidth, kUnlimitedBandwidth));
    if (host) {
        host->checksum = enet_crc32;
        host->maximumPacketSize = kMaxRelayMessageBytes;
        host->maximumWaitingData = kMaxWaitingBytes;
    }
    return host;
}

void configureRelayPeer(ENetPeer& peer) {
    enet_peer_timeout(&peer, ENET_PEER_TIMEOUT_LIMIT, kRelayTimeoutMs, kRelayTimeoutMs);
    // ENet reads the jitter of a frame loop as congestion and would drop unreliable messages on a perfect line.
    peer.packetThrottleDeceleration = 0;
}

bool hasTimedOut(const ENetPeer& peer) {
    // ENet itself looks only when a resend falls due, and the gaps between resends double.
    return peer.earliestTimeout != 0 && enet_time_get() - peer.earliestTimeout >= kRelayTimeoutMs;
}

bool sendRelayMessage(ENetPeer& peer, const Bytes& message, Delivery delivery) {
    const enet_uint32 flags = delivery == Delivery::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
    ENetPacket* packet = enet_packet_create(message.data(), message.size(), flags);
    if (packet && enet_peer_send(&peer, 0, packet) == 0)
        return true;
    enet_packet_destroy(packet);
    return false;
}

} // namespace spotkick::platform
