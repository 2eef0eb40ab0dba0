#pragma once

#include "platform/wire/RelayTransport.h"
#include "server/relay/MatchObserver.h"

namespace spotkick::server {

/// The players of one match, and the passing of their events to each other.
class Room {
public:
    /// A room that is only its maker's admits nobody else, as for a match against a bot.
    Room(std::string name, platform::RoomOptions options, MatchObserver& observer, bool isOnlyMakers = false);

    const std::string& name() const { return report.name; }
    const platform::RoomOptions& options() const { return settings; }
    bool isEmpty() const { return hostPlayer == 0; }
    bool admits(const std::string& uid) const;
    /// Who has sat in it, in the order of joining.
    std::vector<std::string> playerIds() const;

    /// Returns the player's number, by which the other operations know the player.
    int join(ENetPeer& peer, const std::string& uid);

    /// An inactive player keeps the seat, so nobody else can take it.
    void leave(int player, bool becomeInactive);

    void setAccess(const platform::request::SetRoomAccess& access);
    void setProperties(int player, platform::PlayerProperties properties);
    void raiseEvent(int player, platform::request::RaiseEvent event, platform::Delivery delivery);

private:
    struct Seat {
        /// Null once the player has left.
        ENetPeer* peer = nullptr;
        int player = 0;
        bool hasStarted = false;
    };

    std::size_t indexOf(int player) const;
    platform::RoomInfo infoFor(int player) const;
    void announceChange();
    void broadcast(const platform::RelayEvent& event, platform::Delivery delivery);

    MatchObserver& observer;
    platform::RoomOptions settings;
    /// `seats[i]` belongs to `report.players[i]`.
    RoomReport report;
    std::vector<Seat> seats;
    bool isOpen = true;
    bool isOnlyMakers;
    int lastPlayer = 0;
    int hostPlayer = 0;
};

} // namespace spotkick::server
