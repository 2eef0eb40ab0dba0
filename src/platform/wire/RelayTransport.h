#pragma once

#include "platform/wire/RelayMessages.h"

#include <enet/enet.h>

#include <memory>

namespace spotkick::platform {

struct EnetDeleter {
    void operator()(ENetHost* host) const { enet_host_destroy(host); }
    void operator()(ENetPacket* packet) const { enet_packet_destroy(packet); }
};
using RelayHost = std::unique_ptr<ENetHost, EnetDeleter>;
using RelayPacket = std::unique_ptr<ENetPacket, EnetDeleter>;

/// One channel, so that an unreliable message never overtakes a reliable one.
constexpr std::size_t kRelayChannels = 1;

/// A reliable message left unacknowledged for this long means that the other end is gone.
constexpr enet_uint32 kRelayTimeoutMs = 5000;

/// A UDP socket with checksums on. `address` is null for a client. Null when the socket cannot be had.
RelayHost createRelayHost(const ENetAddress* address, std::size_t maxPeers);

/// Both ends call it once the peer has connected.
void configureRelayPeer(ENetPeer& peer);

bool hasTimedOut(const ENetPeer& peer);

/// Queues the message until the host is next serviced or flushed.
bool sendRelayMessage(ENetPeer& peer, const Bytes& message, Delivery delivery = Delivery::Reliable);

} // namespace spotkick::platform
