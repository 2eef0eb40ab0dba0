#pragma once

#include "core/Service.h"
#include "engine/time/Routine.h"
#include "engine/time/Timer.h"
#include "foundation/model/PrivateRoomInfo.h"
#include "online/commands/RelayMatch.h"
#include "platform/relay/RelayClient.h"

namespace spotkick::view {
class AlertPopup;
class BaseScreen;
} // namespace spotkick::view

namespace spotkick::net {

class ConnectionOrganizer;

/// Turns the wish to play into a relay room, and is the game's one way to the relay client.
/// Every call is safe without a connection.
class NetClientManager : public Service<NetClientManager>, private Owner {
public:
    /// A private match is played in `privateRoomInfo`, which the caller sets first.
    enum class MatchAccess { Public, Private };
    using Callback = std::function<void(bool connected)>;

    NetClientManager();
    ~NetClientManager();

    std::optional<model::PrivateRoomInfo> privateRoomInfo;
    /// While it is set the player meets bots only.
    bool badNetConnection = false;
    /// Never drawn as the next rival.
    std::string lastRivalId;
    std::string bestRegion;
    Signal<> onOnlineFriendsUpdated;

    /// Connects, once the player has signed in and the game data has loaded.
    void init();

    /// Opens the match screen and, after the lobby's intro, enters a room.
    void setupMatch(MatchAccess access, Callback callback = {});
    /// Moves both players on to a fresh room.
    void rematch();
    void playTestMatch() { playPractice(RelayMatch::Practice::Test); }
    void playTutorialMatch() { playPractice(RelayMatch::Practice::Tutorial); }
    void leaveRoom(bool becomeInactive);
    void clientDisconnect();
    /// Ends in `onOnlineFriendsUpdated`.
    void findFriends();

    /// The match on the current screen, or null.
    static RelayMatch* currentMatch();
    /// Whether this device decides the match: as the room's host, or against a bot.
    bool isServer() const;
    /// False in a room that was entered for an earlier match screen, as while a rematch is being set up.
    bool isInRoomOfCurrentMatch() const;
    /// Empty outside a room.
    std::string currRoomName() const;
    platform::RelayState getClientState() const;
    bool isClientConnectedAndReady() const;
    /// In ms.
    int getRoundTripTime() const;
    bool raiseEvent(const platform::request::RaiseEvent& event, platform::Delivery delivery);
    platform::RelayClient& relay();

private:
    enum class Visibility { Hidden, Listed };

    void playPractice(RelayMatch::Practice kind);
    /// Pings the regions afresh after a disconnection.
    void connect(Callback callback = {});
    void startOrganizer(Callback callback);
    void enterRoom();
    void joinRandomRoom();
    void createGameRoom(Visibility visibility);
    Routine awaitRematch(model::PrivateRoomInfo room);
    void removeRematchAlert();

    void onStateChanged(platform::RelayState state);
    void onDisconnected();
    void showDisconnnectPopup();
    void reconnectWhenLost();
    void onServerOpResponse(const platform::RelayResponse& response);
    void handleFriendsStatus(const std::vector<bool>& isOnline);

    std::unique_ptr<platform::RelayClient> client;
    std::unique_ptr<ConnectionOrganizer> organizer;
    /// Replaced by each new setup, which ends whatever the last one still waits for.
    std::unique_ptr<Owner> setup;
    Handle<view::BaseScreen> screenOfRoom;
    Timer rematchWait;
    Handle<view::AlertPopup> rematchAlert;
    /// How far a rival's season level may differ in the next random join.
    int joinWindow = 0;
    std::vector<std::string> friendsAskedFor;
    bool _isDisconnectedBefore = false;
    /// The game itself ended the connection, so no alert follows and it is not taken up again unasked.
    bool hungUp = false;
};

} // namespace spotkick::net
