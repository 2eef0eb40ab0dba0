/*
 * Wraps an ENet host and its one peer to the relay, turning requests into packets and ENet events
 * into statuses and notices. `open` only begins the handshake; its outcome comes later from
 * `receive`, which must be called for the connection to make progress. `hasConnected` records that
 * the handshake succeeded, and decides how a later loss is named.
 */
#include "platform/relay/RelayConnection.h"

#include <curl/curl.h>

namespace spotkick::platform {
namespace {

// Empty when the URL cannot be parsed or lacks the part. `CURLU_DEFAULT_PORT` fills in the
// scheme's port when none is written, such as 443 for https.
std::string partOfUrl(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* found = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK)
        curl_url_get(parsed.get(), part, &found, CURLU_DEFAULT_PORT);
    std::string text = found ? found : "";
    curl_free(found);
    return text;
}

} // namespace

std::unique_ptr<RelayConnection> RelayConnection::open(const std::string& serverUrl) {
    const std::string port = partOfUrl(serverUrl, CURLUPART_PORT);
    RelayHost host = createRelayHost(nullptr, 1);
    ENetAddress address{};
    if (port.empty() || !host || enet_address_set_host(&address, partOfUrl(serverUrl, CURLUPART_HOST).c_str()) != 0)
        return nullptr;

    // curl has already checked that the port is a number of at most 65535, so the conversion does
    // not throw and the cast loses nothing.
    address.port = static_cast<enet_uint16>(std::stoi(port));
    ENetPeer* peer = enet_host_connect(host.get(), &address, kRelayChannels, 0);
    return peer ? std::make_unique<RelayConnection>(std::move(host), *peer) : nullptr;
}

RelayConnection::~RelayConnection() {
    // The flush comes first because `enet_peer_disconnect_now` resets the peer and drops what is
    // still queued. Both need the host, which is destroyed after this body.
    enet_host_flush(host.get());
    enet_peer_disconnect_now(&peer, 0);
}

// True means that ENet has accepted the message, not that the relay has received it.
bool RelayConnection::send(const RelayRequest& request, Delivery delivery) {
    const bool isQueued = sendRelayMessage(peer, encodeRequest(request), delivery);
    enet_host_flush(host.get());
    return isQueued;
}

std::optional<RelayConnection::Arrival> RelayConnection::receive() {
    ENetEvent event;
    // The system refused a datagram, as a firewall rule or a full interface does. That costs the datagram alone: ENet
    // sends what was reliable again, and a peer that is really gone times out.
    if (enet_host_service(host.get(), &event, 0) < 0)
        return RelayStatus::SendError;

    // Null for events other than a received message. It is built before the switch so that it
    // lasts while the notice is decoded from its bytes.
    const RelayPacket packet(event.packet);
    switch (event.type) {
    case ENET_EVENT_TYPE_CONNECT:
        hasConnected = true;
        configureRelayPeer(peer);
        return RelayStatus::Connect;
    case ENET_EVENT_TYPE_DISCONNECT: return statusOfDisconnect(event.data);
    case ENET_EVENT_TYPE_RECEIVE:
        if (auto notice = decodeNotice({packet->data, packet->dataLength}))
            return std::move(*notice);
        // A message that cannot be decoded gives a status that makes `RelayClient` drop the
        // connection.
        return RelayStatus::Exception;
    default: return hasTimedOut(peer) ? std::optional<Arrival>(statusOfDisconnect(0)) : std::nullopt;
    }
}

void RelayConnection::resetTraffic() {
    host->totalSentPackets = host->totalSentData = host->totalReceivedPackets = host->totalReceivedData = 0;
}

RelayStatus RelayConnection::statusOfDisconnect(enet_uint32 reason) const {
    // The reason comes from the other side and may match no case. It then falls through to the
    // last line, which tells a lost connection from one that was never made.
    switch (static_cast<RelayRefusal>(reason)) {
    case RelayRefusal::BadToken: return RelayStatus::SecurityExceptionOnConnect;
    case RelayRefusal::BrokeProtocol: return RelayStatus::DisconnectByServerLogic;
    case RelayRefusal::Full: return RelayStatus::DisconnectByServerUserLimit;
    case RelayRefusal::TimedOut: return RelayStatus::DisconnectByServerTimeout;
    case RelayRefusal::Stopping: return RelayStatus::ServerStopped;
    }
    return hasConnected ? RelayStatus::TimeoutDisconnect : RelayStatus::ExceptionOnConnect;
}

} // namespace spotkick::platform
