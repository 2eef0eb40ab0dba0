#pragma once

#include "platform/relay/RelayStatus.h"
#include "platform/wire/RelayTransport.h"

namespace spotkick::platform {

/// One UDP connection to the relay, as messages in and out.
class RelayConnection {
public:
    using Arrival = std::variant<RelayStatus, RelayNotice>;

    /// The relay listens on the host and port of the server's URL. Null when they cannot be found.
    static std::unique_ptr<RelayConnection> open(const std::string& serverUrl);

    RelayConnection(RelayHost host, ENetPeer& peer) : host(std::move(host)), peer(peer) {}
    /// Sends what is queued and says goodbye, without waiting for an answer.
    ~RelayConnection();

    /// Leaves at once, without waiting for the next `receive`.
    bool send(const RelayRequest& request, Delivery delivery);

    /// The next thing that has happened, if any. Call it until there is none.
    std::optional<Arrival> receive();

    int roundTripTime() const { return static_cast<int>(peer.roundTripTime); }
    const ENetHost& socket() const { return *host; }
    void resetTraffic();

private:
    RelayStatus statusOfDisconnect(enet_uint32 reason) const;

    RelayHost host;
    ENetPeer& peer;
    bool hasConnected = false;
};

} // namespace spotkick::platform
