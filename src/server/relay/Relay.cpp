#include "server/relay/Relay.h"

#include "platform/wire/RoomFilter.h"
#include "server/auth/Crypto.h"

#include <fmt/core.h>

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace spotkick::server {

using namespace platform;

namespace {

constexpr auto kRegion = "local";

/// ENet ignores a caller that it has no slot for; the spare slots let us say that the relay is full.
constexpr std::size_t kMaxPeers = ENET_PROTOCOL_MAXIMUM_PEER_ID;
constexpr std::size_t kMaxSessions = 4000;
constexpr int kSocketBufferBytes = 4 * 1024 * 1024;

constexpr int kMaxRoomPlayers = 8;
constexpr std::size_t kMaxRoomNameBytes = 128;
/// Enough for every rematch that could still be asked for.
constexpr std::size_t kMostFormerRooms = 4096;

/// A friendly's room is "rn", its maker's id and a number; a room of one's own for matchmaking, "pumatch" and the same.
/// A rematch's room is the name of the room before, followed by "R".
constexpr std::string_view kFriendlyPrefix = "rn";
constexpr std::string_view kOwnRoomPrefix = "pumatch";
constexpr char kRematchMark = 'R';

std::string_view withoutRematchMarks(std::string_view name) {
    while (name.ends_with(kRematchMark))
        name.remove_suffix(1);
    return name;
}

constexpr enet_uint32 kSweepIntervalMs = 1000;
constexpr enet_uint32 kHelloTimeoutMs = 10000;
/// Enough for a second window and for a reconnection that comes before the relay has seen the old line drop.
constexpr std::size_t kMostSessionsOfOnePlayer = 3;
/// Longer than a relay token lasts.
constexpr enet_uint32 kUsedTokenMemoryMs = 2 * 60 * 1000;
/// A match sends about a thousandth of this. The limit bounds what one player can pile up for a slow rival.
constexpr std::size_t kMaxBytesPerSweep = 512 * 1024;
/// ENet reads up to 256 datagrams a pass, so this drains far more than a beat can bring.
constexpr int kMostPassesPerBeat = 256;

/// ENet takes an empty datagram for the end of what is waiting, so each one would cost the relay a beat. Drops those
/// at the head of the queue, and tells whether another datagram waits behind them.
bool skipEmptyDatagrams(ENetSocket socket) {
    char first = 0;
    for (;;) {
        const ssize_t size = ::recv(socket, &first, 1, MSG_PEEK | MSG_DONTWAIT);
        if (size != 0)
            return size > 0;
        ::recv(socket, &first, 1, MSG_DONTWAIT);
    }
}

} // namespace

Relay::Relay(const std::string& address, int port, Doorman doorman, GuestList guests, MatchObserver& observer)
    : doorman(std::move(doorman)), guests(std::move(guests)), observer(observer) {
    ENetAddress bound{.host = 0, .port = static_cast<enet_uint16>(port)};
    if (enet_address_set_host(&bound, address.c_str()) != 0)
        throw std::runtime_error(fmt::format("{} has no IPv4 address", address));
    host = createRelayHost(&bound, kMaxPeers);
    if (!host)
        throw std::runtime_error(fmt::format("cannot listen on UDP {}:{}: {}", address, port, std::strerror(errno)));
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, kSocketBufferBytes);
}

Relay::~Relay() {
    // The observer is not told: nobody loses a match because the server stopped.
    for (const auto& [peer, session] : sessions)
        enet_peer_disconnect_now(peer, static_cast<enet_uint32>(RelayRefusal::Stopping));
}

void Relay::service() {
    // Everything that waits is read in every beat, whatever its size.
    for (int pass = 0; pass < kMostPassesPerBeat; ++pass) {
        serviceOnce();
        if (!skipEmptyDatagrams(host->socket))
            break;
    }

    if (enet_time_get() - lastSweepTime >= kSweepIntervalMs)
        sweep();
    enet_host_flush(host.get());
}

void Relay::serviceOnce() {
    // One pass over the socket and the peers for all messages, not one for each. A pass breaks off at a peer's coming
    // or going, so another follows that.
    ENetEvent event;
    for (bool wasCutShort = true; wasCutShort && enet_host_service(host.get(), &event, 0) > 0;) {
        wasCutShort = event.type != ENET_EVENT_TYPE_RECEIVE;
        do
            dispatch(event);
        while (enet_host_check_events(host.get(), &event) > 0);
    }
}

void Relay::dispatch(const ENetEvent& event) {
    const RelayPacket packet(event.packet);
    const auto known = sessions.find(event.peer);

    if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        if (known != sessions.end())
            receive(known->second, *packet);
        return;
    }
    if (known != sessions.end())
        forget(known->second);
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
        configureRelayPeer(*event.peer);
        Session& session =
            sessions[event.peer] = {.peer = event.peer, .connectTime = enet_time_get(), .number = ++lastSessionNumber};
        if (sessions.size() > kMaxSessions)
            hangUp(session, RelayRefusal::Full);
    }
}

void Relay::receive(Session& session, const ENetPacket& packet) {
    auto request = decodeRequest({packet.data, packet.dataLength});
    session.bytesSinceSweep += packet.dataLength;
    if (!request || !isAllowed(session, *request) || session.bytesSinceSweep > kMaxBytesPerSweep)
        return hangUp(session, RelayRefusal::BrokeProtocol);

    session.lastDelivery = (packet.flags & ENET_PACKET_FLAG_RELIABLE) != 0 ? Delivery::Reliable : Delivery::Unreliable;
    std::visit([this, &session](auto& message) { this->handle(session, std::move(message)); }, *request);
}

bool Relay::isAllowed(const Session& session, const RelayRequest& request) {
    if (std::holds_alternative<request::Hello>(request))
        return session.stage == Stage::Stranger;
    if (std::holds_alternative<request::ListRegions>(request) || std::holds_alternative<request::Ping>(request))
        return session.stage != Stage::Stranger;
    if (std::holds_alternative<request::EnterRegion>(request))
        return session.stage == Stage::AtNameServer;
    if (std::holds_alternative<request::FindFriends>(request))
        return session.stage == Stage::InRegion;
    if (std::holds_alternative<request::CreateRoom>(request) || std::holds_alternative<request::JoinRoom>(request) ||
        std::holds_alternative<request::JoinRandomRoom>(request))
        return session.stage == Stage::InRegion && !session.room;

    const auto* event = std::get_if<request::RaiseEvent>(&request);
    return session.room && (!event || event->code < kFirstRelayEvent);
}

void Relay::sweep() {
    lastSweepTime = enet_time_get();
    for (auto next = sessions.begin(); next != sessions.end();) {
        Session& session = (next++)->second;
        session.bytesSinceSweep = 0;
        const bool loiters = session.stage == Stage::Stranger && lastSweepTime - session.connectTime > kHelloTimeoutMs;
        if (loiters || hasTimedOut(*session.peer))
            hangUp(session, RelayRefusal::TimedOut);
    }
    std::erase_if(usedTokens, [&](const auto& used) { return lastSweepTime - used.second > kUsedTokenMemoryMs; });
}

void Relay::hangUp(Session& session, RelayRefusal reason) {
    enet_peer_disconnect(session.peer, static_cast<enet_uint32>(reason));
    forget(session);
}

void Relay::forget(Session& session) {
    if (session.room)
        leaveRoom(session, {.becomeInactive = true});
    if (session.stage == Stage::InRegion)
        onlineUids.erase(onlineUids.find(session.uid));
    ENetPeer* const peer = session.peer;
    sessions.erase(peer);
}

void Relay::handle(Session& session, const request::Hello& hello) {
    auto uid = doorman(hello.token);
    if (!uid || !usedTokens.try_emplace(hello.token, enet_time_get()).second)
        return hangUp(session, RelayRefusal::BadToken);

    // The newest session of a player takes the place of the oldest.
    std::vector<Session*> others;
    for (auto& [peer, other] : sessions)
        if (other.stage != Stage::Stranger && other.uid == *uid)
            others.push_back(&other);
    if (others.size() >= kMostSessionsOfOnePlayer)
        hangUp(**std::ranges::min_element(others, {}, &Session::number), RelayRefusal::Full);
    session.stage = Stage::AtNameServer;
    session.uid = std::move(*uid);
    session.application = hello.appId + '\n' + hello.appVersion;
    reply(session, notice::Welcome{enet_time_get()});
}

void Relay::handle(Session& session, request::ListRegions) {
    reply(session, notice::Regions{{kRegion}});
}

void Relay::handle(Session& session, request::Ping) {
    reply(session, notice::Pong{});
}

void Relay::handle(Session& session, const request::EnterRegion& region) {
    if (region.code != kRegion)
        return hangUp(session, RelayRefusal::BrokeProtocol);
    session.stage = Stage::InRegion;
    onlineUids.insert(session.uid);
    reply(session, notice::RegionEntered{});
}

void Relay::handle(Session& session, request::CreateRoom request) {
    if (request.name.empty() || request.name.size() > kMaxRoomNameBytes || request.options.maxPlayers < 1 ||
        request.options.maxPlayers > kMaxRoomPlayers)
        return reply(session, notice::RoomRefused{"bad room name or size"});

    const bool exists = rooms.contains({session.application, request.name});
    if (!mayEnter(session, request.name, exists))
        return reply(session, notice::RoomRefused{"the room is someone else's"});

    // A hidden room of one's own is for a match against a bot.
    const bool isOnlyMakers =
        !request.options.isVisible && request.name.starts_with(kOwnRoomPrefix) && !request.name.ends_with(kRematchMark);
    const auto [entry, isNew] = rooms.try_emplace({session.application, request.name}, request.name,
                                                  std::move(request.options), observer, isOnlyMakers);
    if (!isNew && !request.joinIfExists)
        return reply(session, notice::RoomRefused{"a room of that name exists"});
    enter(session, entry->second);
}

void Relay::handle(Session& session, const request::JoinRoom& request) {
    const auto entry = rooms.find({session.application, request.name});
    if (entry == rooms.end() || !mayEnter(session, request.name, true))
        return reply(session, notice::RoomRefused{"no such room"});
    enter(session, entry->second);
}

bool Relay::mayEnter(const Session& session, const std::string& name, bool exists) const {
    const std::string_view base = withoutRematchMarks(name);
    if (base.size() != name.size()) {
        // A rematch is for the players of the match before, when the relay knows them.
        const std::pair<std::string, std::string> before{session.application, std::string(name, 0, name.size() - 1)};
        const auto open = rooms.find(before);
        const auto former = formerPlayers.find(before);
        const auto players = open != rooms.end()             ? open->second.playerIds()
                             : former != formerPlayers.end() ? former->second
                                                             : std::vector<std::string>{};
        if (!players.empty())
            return std::ranges::find(players, session.uid) != players.end();
    }
    if (!base.starts_with(kFriendlyPrefix) || base.substr(kFriendlyPrefix.size()).starts_with(session.uid))
        return true;
    // A challenge names whom it invited. One sent as a link names nobody: the room is then for whoever has the link,
    // once its maker has opened it.
    if (const auto invited = guests(std::string(base)))
        return std::ranges::find(*invited, session.uid) != invited->end();
    return exists && base.size() == name.size();
}

void Relay::handle(Session& session, const request::JoinRandomRoom& request) {
    const auto filter = RoomFilter::parse(request.filter);
    if (!filter)
        return reply(session, notice::RoomRefused{"bad filter"});

    std::vector<Room*> matches;
    for (auto& [key, room] : rooms) {
        const RoomOptions& listed = room.options();
        if (listed.isVisible && room.admits(session.uid) && key.first == session.application &&
            listed.lobby == request.lobby && listed.maxPlayers == request.maxPlayers &&
            filter->matches(listed.properties))
            matches.push_back(&room);
    }
    if (matches.empty() && !request.nameIfNone.empty())
        return handle(session, request::CreateRoom{.name = request.nameIfNone, .options = request.optionsIfNone});
    if (matches.empty())
        return reply(session, notice::RoomRefused{"no room matches"});
    enter(session, *matches[randomBelow(matches.size())]);
}

void Relay::handle(Session& session, request::LeaveRoom request) {
    leaveRoom(session, request);
    reply(session, notice::RoomLeft{});
}

void Relay::handle(Session& session, request::SetRoomAccess access) {
    session.room->setAccess(access);
}

void Relay::handle(Session& session, request::SetPlayerProperties request) {
    session.room->setProperties(session.player, std::move(request.properties));
}

void Relay::handle(Session& session, const request::FindFriends& request) {
    notice::FriendsOnline answer;
    for (const std::string& uid : request.userIds)
        answer.flags.push_back(onlineUids.contains(uid) ? 1 : 0);
    reply(session, answer);
}

void Relay::handle(Session& session, request::RaiseEvent event) {
    session.room->raiseEvent(session.player, std::move(event), session.lastDelivery);
}

void Relay::reply(Session& session, const RelayNotice& notice) {
    sendRelayMessage(*session.peer, encodeNotice(notice));
}

void Relay::enter(Session& session, Room& room) {
    if (!room.admits(session.uid))
        return reply(session, notice::RoomRefused{"the room is full or closed"});
    session.room = &room;
    session.player = room.join(*session.peer, session.uid);
}

void Relay::leaveRoom(Session& session, request::LeaveRoom how) {
    Room& room = *std::exchange(session.room, nullptr);
    room.leave(session.player, how.becomeInactive);
    if (!room.isEmpty())
        return;
    const std::pair<std::string, std::string> key{session.application, room.name()};
    if (room.playerIds().size() > 1 && formerPlayers.insert_or_assign(key, room.playerIds()).second)
        formerRooms.push_back(key);
    if (formerRooms.size() > kMostFormerRooms) {
        formerPlayers.erase(formerRooms.front());
        formerRooms.pop_front();
    }
    rooms.erase(key);
}

} // namespace spotkick::server
