#pragma once

#include "core/Signal.h"
#include "platform/relay/RelayStatus.h"
#include "platform/wire/RelayMessages.h"

#include <deque>

namespace spotkick::platform {

class RelayConnection;

BOOST_DEFINE_ENUM_CLASS(RelayState, Disconnected, ConnectingToNameServer, ConnectedToNameServer,
                        ConnectingToMasterServer, ConnectedToMasterServer, Joining, Joined, Leaving)

/// `JoinRoom` stands for join-or-create as well.
enum class RelayOperation { GetRegions, CreateRoom, JoinRoom, JoinRandomRoom, FindFriends };

/// The relay's answer to an operation.
struct RelayResponse {
    RelayOperation operation{};
    /// Empty after a success.
    std::string error{};
    /// For `FindFriends`: one flag for each id, in the order asked.
    std::vector<bool> isOnline{};
};

struct RelayRegion {
    std::string code;
    /// In ms; nothing until it has answered a ping.
    std::optional<int> ping{};
};

/// What has crossed the present connection since the last reset, ENet's own datagrams included.
struct RelayTraffic {
    unsigned sentDatagrams = 0, sentBytes = 0, receivedDatagrams = 0, receivedBytes = 0;
};

/// Which relay to talk to, and as whom.
struct RelaySettings {
    std::string serverUrl;
    std::string appId;
    std::string appVersion;
    /// Fetches a token for each new connection: `AuthClient::relayToken`.
    std::function<void(std::function<void(const std::string& token)>)> fetchToken;
};

/// The game's end of the multiplayer relay. An operation returns false, and sends nothing, in a state that does not
/// allow it. The state changes at once, but the signals are raised from `poll` and nowhere else.
class RelayClient : public Owner {
public:
    explicit RelayClient(RelaySettings settings);
    ~RelayClient();

    void poll();

    RelayState state() const { return currentState; }
    /// Connected, with no step under way.
    bool isReady() const;

    /// Starts afresh from any state, giving up the room that it may be in.
    bool connectToNameServer();
    bool requestRegions();
    /// Ends in `onRegionsPinged`, or in a disconnection.
    bool pingRegions();
    bool connectToMasterServer(const std::string& regionCode);
    void disconnect();

    /// They outlast a disconnection, until they are next requested.
    const std::vector<RelayRegion>& regions() const { return knownRegions; }
    /// The one with the lowest ping; null when none has answered.
    const RelayRegion* bestRegion() const;
    /// The best region's code, then each region's ping: "local;local=12".
    std::string regionSummary() const;

    bool createRoom(const std::string& name, const RoomOptions& options);
    bool joinOrCreateRoom(const std::string& name, const RoomOptions& options);
    bool joinRoom(const std::string& name);
    /// `filter` is a condition that RoomFilter reads; `RoomFilter::quote` escapes texts for it.
    bool joinRandomRoom(const std::string& lobby, const std::string& filter, int maxPlayers);
    /// The same, but when no room matches it creates this one, in the room's lobby and of its size, as one step.
    bool joinRandomOrCreateRoom(const std::string& filter, const std::string& name, const RoomOptions& options);
    bool leaveRoom(bool becomeInactive);

    /// Null outside a room.
    const RoomInfo* room() const { return currentState == RelayState::Joined ? &currentRoom : nullptr; }
    bool isHost() const { return room() && currentRoom.localPlayer == currentRoom.hostPlayer; }
    /// Makes the room hidden and lets nobody else in.
    bool closeRoom();
    /// Replaces the local player's properties. They belong to the room: each room starts with none.
    bool setPlayerProperties(const PlayerProperties& properties);
    /// Sends to the other players. Codes from `kFirstRelayEvent` up are refused.
    bool raiseEvent(const request::RaiseEvent& event, Delivery delivery);

    bool findFriends(const std::vector<std::string>& userIds);

    /// In ms; 0 with no connection.
    int roundTripTime() const;
    /// The relay's clock in ms. It starts anywhere and wraps round.
    int serverTime() const;
    RelayTraffic traffic() const;
    void resetTraffic();

    /// With the old state and the new.
    Signal<RelayState, RelayState> onStateChanged;
    Signal<RelayStatus> onStatusChanged;
    Signal<const RelayResponse&> onResponse;
    Signal<const RelayEvent&> onEvent;
    Signal<> onRegionsPinged;

private:
    void handle(RelayStatus status);
    void handle(const RelayNotice& notice);
    void on(const notice::Welcome& welcome);
    void on(const notice::Regions& regions);
    void on(notice::Pong);
    void on(notice::RegionEntered);
    void on(const notice::RoomEntered& entered);
    void on(const notice::RoomRefused& refused);
    void on(const notice::RoomChanged& changed);
    void on(notice::RoomLeft);
    void on(const notice::FriendsOnline& friends);
    void on(const RelayEvent& event);

    void greetWhenReady();
    bool enterRoom(RelayOperation operation, const RelayRequest& request);
    bool sendIn(RelayState required, const RelayRequest& request, Delivery delivery = Delivery::Reliable);
    /// Sends a request that starts a step, which `during` names.
    bool step(RelayState from, const RelayRequest& request, RelayState during);
    void changeState(RelayState state);
    void respond(RelayResponse response);
    void report(RelayStatus status);
    void raiseSignals();

    RelaySettings settings;
    std::unique_ptr<RelayConnection> connection;
    /// Counts connections, so that a token fetched for an earlier one is ignored.
    int attempt = 0;
    bool isTransportUp = false;
    std::string token;

    RelayState currentState = RelayState::Disconnected;
    RelayOperation roomOperation{};
    RoomInfo currentRoom;
    std::vector<RelayRegion> knownRegions;
    std::uint32_t pingStartTime = 0;
    std::uint32_t serverTimeOffset = 0;
    std::deque<std::function<void()>> signalsToRaise;
};

} // namespace spotkick::platform
