/*
 * Seats the players of one match, passes their events to one another and reports the match to a
 * MatchObserver. Ask admits before calling join, which checks nothing itself; the number join
 * returns is what leave, setProperties and raiseEvent take. Seats and reported players are
 * parallel lists that must grow and shrink together. Observer calls go through tell, so an
 * exception there is logged and the room carries on.
 */
#include "server/relay/Room.h"

#include "core/Log.h"
#include "server/auth/Crypto.h"

#include <algorithm>
#include <utility>

namespace spotkick::server {

using namespace platform;

namespace {

/// The game adds this key to its log when the match starts.
constexpr auto kStartedKey = "fid";

/// The room must stay sound for its other players even when the back end cannot write.
void tell(const std::function<void()>& observerCall) {
    try {
        observerCall();
    } catch (const std::exception& fault) {
        log::error("Room could not report to the back end: {}", fault.what());
    }
}

} // namespace

Room::Room(std::string name, RoomOptions options, MatchObserver& observer, bool isOnlyMakers)
    : observer(observer),
      settings(std::move(options)),
      report{randomId(), std::move(name), {}},
      isOnlyMakers(isOnlyMakers) {}

// A kept seat still counts and its uid stays listed. With maxPlayers 2 and one player gone
// inactive, nobody can join, not even that player.
bool Room::admits(const std::string& uid) const {
    return isOpen && std::ssize(seats) < settings.maxPlayers &&
           std::ranges::count(report.players, uid, &RoomPlayer::uid) == 0 && !(isOnlyMakers && !report.players.empty());
}

std::vector<std::string> Room::playerIds() const {
    std::vector<std::string> ids;
    for (const RoomPlayer& player : report.players)
        ids.push_back(player.uid);
    return ids;
}

int Room::join(ENetPeer& peer, const std::string& uid) {
    const int player = ++lastPlayer;
    // Numbers start at 1, because isEmpty reads a hostPlayer of 0 as an empty room. The host must
    // be set before infoFor copies it into the notice.
    if (isEmpty())
        hostPlayer = player;
    seats.push_back({.peer = &peer, .player = player});
    report.players.push_back({.uid = uid, .log = {}});

    sendRelayMessage(peer, encodeNotice(notice::RoomEntered{infoFor(player)}));
    broadcast({.code = kPlayerJoinedEvent, .sender = player}, Delivery::Reliable);
    return player;
}

void Room::leave(int player, bool becomeInactive) {
    const std::size_t index = indexOf(player);
    // Cleared first, so that the messages below skip the player who is leaving.
    seats[index].peer = nullptr;
    report.players[index].isActive = false;
    tell([&] { observer.playerLeft(report, report.players[index]); });

    // The log of a match that has started stays, whatever the player asks.
    if (!becomeInactive && std::ranges::none_of(seats, &Seat::hasStarted)) {
        // Both lists lose the same index, or later seats would pair with the wrong logs. The
        // observer has read the entry by now.
        seats.erase(seats.begin() + static_cast<std::ptrdiff_t>(index));
        report.players.erase(report.players.begin() + static_cast<std::ptrdiff_t>(index));
    }
    if (player == hostPlayer) {
        // The earliest joined player still connected takes over. With none left the host becomes
        // 0, and the room counts as empty even if seats are kept.
        const auto heir = std::ranges::find_if(seats, &Seat::peer);
        hostPlayer = heir == seats.end() ? 0 : heir->player;
        announceChange();
    }
    broadcast({.code = kPlayerLeftEvent, .sender = player}, Delivery::Reliable);
}

void Room::setAccess(const request::SetRoomAccess& access) {
    settings.isVisible = access.isVisible;
    isOpen = access.isOpen;
    announceChange();
}

void Room::setProperties(int player, PlayerProperties properties) {
    const std::size_t index = indexOf(player);
    RoomPlayer& owner = report.players[index];
    owner.log = std::move(properties);
    // The exchange runs only when the key is present, so matchStarted is reported once per seat.
    // Later logs report logChanged, with or without the key; logs before the start report nothing.
    if (owner.log.contains(kStartedKey) && !std::exchange(seats[index].hasStarted, true))
        tell([&] { observer.matchStarted(report, owner); });
    else if (seats[index].hasStarted)
        tell([&] { observer.logChanged(report); });
}

void Room::raiseEvent(int player, request::RaiseEvent event, Delivery delivery) {
    if (event.forwardToBackEnd && player == hostPlayer)
        tell([&] { observer.matchOver(report); });
    broadcast({.code = event.code, .sender = player, .content = std::move(event.content)}, delivery);
}

// The player must hold a seat: for an unknown number the result is seats.size(), one past the last
// index.
std::size_t Room::indexOf(int player) const {
    return static_cast<std::size_t>(std::ranges::find(seats, player, &Seat::player) - seats.begin());
}

RoomInfo Room::infoFor(int player) const {
    return {.name = report.name,
            .isVisible = settings.isVisible,
            .isOpen = isOpen,
            .localPlayer = player,
            .hostPlayer = hostPlayer};
}

void Room::announceChange() {
    for (const Seat& seat : seats)
        if (seat.peer)
            sendRelayMessage(*seat.peer, encodeNotice(notice::RoomChanged{infoFor(seat.player)}));
}

void Room::broadcast(const RelayEvent& event, Delivery delivery) {
    const Bytes message = encodeNotice(event);
    for (const Seat& seat : seats)
        if (seat.peer && (seat.player != event.sender || event.code == kPlayerJoinedEvent))
            sendRelayMessage(*seat.peer, message, delivery);
}

} // namespace spotkick::server
