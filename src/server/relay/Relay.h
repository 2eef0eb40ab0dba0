#pragma once

#include "server/relay/Room.h"

#include <deque>
#include <functional>
#include <set>
#include <unordered_map>

namespace spotkick::server {

/// The multiplayer relay: name server, the one region, its lobby and its rooms, all behind one UDP port.
class Relay {
public:
    /// Gives the player that a token stands for, or nothing when it admits nobody.
    using Doorman = std::function<std::optional<std::string>(std::string_view token)>;
    /// Gives the players whom a challenge invited to a friendly room, or nothing when no challenge named it.
    using GuestList = std::function<std::optional<std::vector<std::string>>(const std::string& room)>;

    /// Throws `std::runtime_error` when the port cannot be had.
    Relay(const std::string& address, int port, Doorman doorman, GuestList guests, MatchObserver& observer);
    ~Relay();

    /// Handles what has arrived and sends what that caused. Never waits.
    void service();

    bool isIdle() const { return sessions.empty(); }

private:
    enum class Stage { Stranger, AtNameServer, InRegion };

    struct Session {
        ENetPeer* peer = nullptr;
        enet_uint32 connectTime = 0;
        /// Tells the older of two sessions.
        std::uint64_t number = 0;
        Stage stage = Stage::Stranger;
        std::string uid{};
        /// Players meet only those of the same application and protocol version.
        std::string application{};
        Room* room = nullptr;
        int player = 0;
        /// How the message being handled came, which is how an event is passed on.
        platform::Delivery lastDelivery = platform::Delivery::Reliable;
        std::size_t bytesSinceSweep = 0;
    };

    void serviceOnce();
    void dispatch(const ENetEvent& event);
    void receive(Session& session, const ENetPacket& packet);
    void sweep();
    void hangUp(Session& session, platform::RelayRefusal reason);
    void forget(Session& session);

    void handle(Session& session, const platform::request::Hello& hello);
    static void handle(Session& session, platform::request::ListRegions);
    static void handle(Session& session, platform::request::Ping);
    void handle(Session& session, const platform::request::EnterRegion& region);
    void handle(Session& session, platform::request::CreateRoom request);
    void handle(Session& session, const platform::request::JoinRoom& request);
    void handle(Session& session, const platform::request::JoinRandomRoom& request);
    void handle(Session& session, platform::request::LeaveRoom request);
    static void handle(Session& session, platform::request::SetRoomAccess access);
    static void handle(Session& session, platform::request::SetPlayerProperties request);
    void handle(Session& session, const platform::request::FindFriends& request);
    static void handle(Session& session, platform::request::RaiseEvent event);

    static bool isAllowed(const Session& session, const platform::RelayRequest& request);
    /// Whether the player may make or join a room of that name, whatever its seats.
    bool mayEnter(const Session& session, const std::string& name, bool exists) const;
    static void reply(Session& session, const platform::RelayNotice& notice);
    static void enter(Session& session, Room& room);
    void leaveRoom(Session& session, platform::request::LeaveRoom how);

    platform::RelayHost host;
    Doorman doorman;
    GuestList guests;
    MatchObserver& observer;
    std::unordered_map<ENetPeer*, Session> sessions;
    std::multiset<std::string> onlineUids;
    /// Each token admits one session. With the time of its use.
    std::map<std::string, enet_uint32> usedTokens;
    /// By application and name.
    std::map<std::pair<std::string, std::string>, Room> rooms;
    /// The players of rooms that have closed, by application and name, for their rematches. The oldest go first.
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> formerPlayers;
    std::deque<std::pair<std::string, std::string>> formerRooms;
    enet_uint32 lastSweepTime = 0;
    std::uint64_t lastSessionNumber = 0;
};

} // namespace spotkick::server
