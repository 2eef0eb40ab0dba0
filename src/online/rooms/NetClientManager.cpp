/*
 * Owns the relay client and takes the player from the wish to play to a joined room. setupMatch
 * opens the match screen and waits out the intro, connect runs the organizer, enterRoom chooses
 * between a hidden room and a public search, and the Joined state hands over to the match on
 * screen. The client is made at the first call of relay() and polled every frame from then on.
 * What a setup still waits for hangs on `setup`, so resetting that calls it off.
 */
#include "online/rooms/NetClientManager.h"

#include "core/Log.h"
#include "engine/scene/Stage.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/config/Config.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/AlertPopup.h"
#include "foundation/ui/BaseScreen.h"
#include "online/ServerConnector.h"
#include "online/rooms/ConnectionOrganizer.h"
#include "online/rooms/Matchmaking.h"
#include "platform/auth/AuthClient.h"

namespace spotkick::net {

using namespace platform;
using namespace view;
using Ping = ConnectionOrganizer::Ping;

namespace {

constexpr float kLobbyIntroSeconds = 2;
constexpr float kRematchPauseSeconds = 1;
// Counted from setupMatch, so the intro's 2 seconds are part of these 5 and about 3 remain for
// connecting.
constexpr float kRematchPatienceSeconds = 5;
constexpr float kReconnectSeconds = 10;

void reportFailure(RelayStatus status) {
    if (status != RelayStatus::Connect && status != RelayStatus::Disconnect && status != RelayStatus::ServerStopped)
        AnalyticsManager::RelayStatus(enumName(status));
}

void giveUpMatch(std::string_view reason) {
    showAlert(Translate(reason));
    openScreen(ScreenType::Main);
}

AnalyticsManager::MatchKind kindOf(const std::optional<model::PrivateRoomInfo>& room) {
    using enum AnalyticsManager::MatchKind;
    return !room ? Public : room->isRematch ? Rematch : Challenge;
}

} // namespace

NetClientManager::NetClientManager() {
    // A function rather than stored values, so that a report gets the region, round trip and match
    // kind of its own moment.
    AnalyticsManager::instance().relayFacts = [this] {
        return AnalyticsManager::RelayFacts{bestRegion, getRoundTripTime(), kindOf(privateRoomInfo)};
    };
}

// Defined here because the header only declares ConnectionOrganizer, and unique_ptr needs the
// complete type to delete it.
NetClientManager::~NetClientManager() = default;

RelayClient& NetClientManager::relay() {
    if (client)
        return *client;
    log::info("NetClientManager {} {}", enumName(Config::instance().currServer), Config::GameServerApi);
    client = std::make_unique<RelayClient>(
        RelaySettings{.serverUrl = Config::hostURL(),
                      .appId = Config::relayAppId(),
                      .appVersion = Config::GameServerApi,
                      .fetchToken = [](auto onToken) { backEnd().auth().relayToken(std::move(onToken)); }});
    client->onStatusChanged.connect(reportFailure);
    client->onStateChanged.connect([this](RelayState, RelayState state) { onStateChanged(state); });
    client->onResponse.connect([this](const RelayResponse& response) { onServerOpResponse(response); });
    // The organizer keeps a reference to the client and must not outlive it. It is declared after
    // the client, so it is destroyed first.
    organizer = std::make_unique<ConnectionOrganizer>(*client);
    stage().onFrame.connect(*this, [this](float) { client->poll(); });
    return *client;
}

void NetClientManager::init() {
    // With a client already there, going on would risk a second reconnect timer beside the first.
    if (client || Config::instance().useMockData)
        return;
    connect();
    every(*this, kReconnectSeconds, [this] { reconnectWhenLost(); });
}

void NetClientManager::connect(Callback callback) {
    relay();
    // Connecting again lifts the hang-up, so a later loss is once more announced and repaired.
    hungUp = false;
    const Ping ping = _isDisconnectedBefore ? Ping::Forced : Ping::IfNeeded;
    // If the reconnect timer already has a run under way, this callback takes that run over, so a
    // match setup shares its result.
    organizer->start(ping, [this, callback](bool connected) {
        bestRegion = organizer->bestRegion;
        // Only a success clears the flag. After a failed try it keeps its value, so the need for
        // fresh pings is not forgotten.
        _isDisconnectedBefore &= !connected;
        if (callback)
            callback(connected);
    });
}

void NetClientManager::reconnectWhenLost() {
    // During a match a lost connection has ended it; after the whistle the result panel is a menu like any other.
    const RelayMatch* match = currentMatch();
    // A match screen without a RelayMatch counts as busy too.
    const bool isBusy =
        BaseScreen::isCurrent(ScreenType::Match) && (!match || match->matchState() != model::MatchStateEnum::OVER);
    // The organizer exists by now, since init calls connect before it starts the timer that leads
    // here.
    if (getClientState() == RelayState::Disconnected && !hungUp && !organizer->isInProgress() && !isBusy)
        connect();
}

void NetClientManager::setupMatch(MatchAccess access, Callback callback) {
    log::info("NetClientManager setupMatch");
    // Room details left from an earlier challenge or rematch would make enterRoom go to that room
    // instead of searching.
    if (access == MatchAccess::Public)
        privateRoomInfo.reset();
    openScreen(ScreenType::Match);

    setup = std::make_unique<Owner>();
    log::info("NetClientManager startOrganizer, waiting for lobby intro animation");
    after(*setup, kLobbyIntroSeconds, [this, callback] { startOrganizer(callback); });
}

void NetClientManager::startOrganizer(Callback callback) {
    // The player may have left during the intro. Then no connection is started and the callback is
    // not called.
    if (!BaseScreen::isCurrent(ScreenType::Match))
        return;
    log::info("NetClientManager startOrganizer started");
    if (client && Config::instance().showTrafficStats)
        client->resetTraffic();
    // Connecting takes time, so the screen is checked again before a room is entered. The callback
    // tells of the connection only: it gets true even if the player has left the screen, and it
    // does not wait for the room to be joined.
    const auto onResult = [this, callback](bool connected) {
        if (!connected)
            openScreen(ScreenType::Main);
        else if (BaseScreen::isCurrent(ScreenType::Match))
            enterRoom();
        if (callback)
            callback(connected);
    };
    // Mock data takes the path of a failed connection, back to the main screen. Otherwise the
    // guard ties the result to this setup, so one that has been replaced cannot enter a room.
    if (Config::instance().useMockData)
        onResult(false);
    else
        connect(setup->guard(onResult));
}

void NetClientManager::enterRoom() {
    // A hidden room keeps strangers from joining at random: a private match is found by its name,
    // and a bot match needs no second player. shouldMeetBot stands last because it can lower the
    // saved bot level, which a private match must not do.
    if (privateRoomInfo || badNetConnection || shouldMeetBot())
        return createGameRoom(Visibility::Hidden);
    joinWindow = 0;
    joinRandomRoom();
}

// Each failed random join leads back here through onServerOpResponse with a wider window. At
// season level 7 the search covers level 7, then 6 to 8, then 5 to 9; a call after that opens a
// listed room.
void NetClientManager::joinRandomRoom() {
    if (joinWindow > kWidestJoinWindow)
        return createGameRoom(Visibility::Listed);
    log::info("NetClientManager joinRandomRoom joinAttemptCount: {}", kWidestJoinWindow + 1 - joinWindow);
    // The filter uses the old window and the test below sees the raised one, so windows 0 and 1
    // make plain joins and window 2 the combined request.
    const std::string filter = rivalFilter(joinWindow++, lastRivalId);
    if (joinWindow <= kWidestJoinWindow)
        return void(client->joinRandomRoom(kLobby, filter, kPlayersPerRoom));
    // The last look and the room of its own are one step on the relay, so of two players who search at the same
    // moment the second finds the room of the first.
    client->joinRandomOrCreateRoom(filter, newPublicRoomName(), ownRoomOptions());
}

void NetClientManager::createGameRoom(Visibility visibility) {
    // The room request is about to go out, so the rematch must no longer time out with its alert
    // that the rival could not join.
    rematchWait.cancel();
    removeRematchAlert();
    RoomOptions options = ownRoomOptions();
    options.isVisible = visibility == Visibility::Listed;
    if (!privateRoomInfo) {
        client->createRoom(newPublicRoomName(), options);
        return;
    }

    const auto& [name, isUserCreated, isRematch, isFriendly] = *privateRoomInfo;
    log::info("NetClientManager privateRoomInfo name:{}, isRematch:{}, isUserCreated:{}, isFriendly:{}", name,
              isRematch, isUserCreated, isFriendly);
    // Either player of a rematch may come first, so both join or create the same name. An invited
    // player only joins: if the room is gone, the error ends the match instead of leaving them
    // alone in a new room.
    if (isRematch || isUserCreated)
        client->joinOrCreateRoom(name, options);
    else
        client->joinRoom(name);
}

void NetClientManager::rematch() {
    // Two players in one room arrive at the same new name without exchanging it: "abc" becomes
    // "abcR", then "abcRR". It must be read before the old room is left, as the name is empty
    // outside a room.
    const model::PrivateRoomInfo room{.name = currRoomName() + 'R',
                                      .isUserCreated = true,
                                      .isRematch = true,
                                      .isFriendly = privateRoomInfo && privateRoomInfo->isFriendly};
    log::info("NetClientManager rematch roomName: {}", room.name);
    rematchWait.cancel();
    removeRematchAlert();
    rematchWait = run(*this, awaitRematch(room));
    rematchAlert = showAlert(Translate("WAIT_FOR_RIVAL"), AlertType::OnlyDesc);
    rematchAlert->closeBtn->setActive(false);
}

// The room is taken by value, because rematch's local is gone by the time the routine resumes.
Routine NetClientManager::awaitRematch(model::PrivateRoomInfo room) {
    co_await seconds(kRematchPauseSeconds);
    // Set only after the pause, so until then the finished match still counts as its own kind in
    // the analytics.
    privateRoomInfo = room;
    setupMatch(MatchAccess::Private);
    co_await seconds(kRematchPatienceSeconds);
    removeRematchAlert();
    showAlert(Translate("RIVAL_COULD_NOT_JOIN"));
}

void NetClientManager::removeRematchAlert() {
    if (rematchAlert)
        rematchAlert->remove();
}

void NetClientManager::playPractice(RelayMatch::Practice kind) {
    // Practice uses the match screen too, so the screen check in startOrganizer would not stop an
    // online setup that is still waiting.
    setup.reset();
    openScreen(ScreenType::Match);
    if (RelayMatch* match = currentMatch())
        match->startPractice(kind);
}

void NetClientManager::leaveRoom(bool becomeInactive) {
    relay().leaveRoom(becomeInactive);
}

void NetClientManager::clientDisconnect() {
    // Set before the disconnect, because onDisconnected reads it to stay silent.
    hungUp = true;
    setup.reset();
    relay().disconnect();
}

void NetClientManager::findFriends() {
    model::UserFriendsState& state = model::DataProxy::userState().friendsState;
    state.updateFriendList();
    // The answer holds only flags in the order of the request, so the ids are kept to match them
    // up.
    friendsAskedFor.clear();
    for (const model::Friend& entry : state.friendList)
        friendsAskedFor.push_back(entry.userId);
    // With no friends nothing is sent, and onOnlineFriendsUpdated does not fire.
    if (!friendsAskedFor.empty())
        relay().findFriends(friendsAskedFor);
}

RelayMatch* NetClientManager::currentMatch() {
    return BaseScreen::isCurrent(ScreenType::Match) ? BaseScreen::currentScreen()->node().get<RelayMatch>() : nullptr;
}

bool NetClientManager::isServer() const {
    const RelayMatch* match = currentMatch();
    return (match && match->matchType() == model::MatchType::FakeOnline) || (client && client->isHost());
}

bool NetClientManager::isInRoomOfCurrentMatch() const {
    return getClientState() == RelayState::Joined && screenOfRoom && screenOfRoom.get() == BaseScreen::currentScreen();
}

std::string NetClientManager::currRoomName() const {
    return client && client->room() ? client->room()->name : "";
}

RelayState NetClientManager::getClientState() const {
    return client ? client->state() : RelayState::Disconnected;
}

bool NetClientManager::isClientConnectedAndReady() const {
    return client && client->isReady();
}

int NetClientManager::getRoundTripTime() const {
    return client ? client->roundTripTime() : 0;
}

bool NetClientManager::raiseEvent(const request::RaiseEvent& event, Delivery delivery) {
    return relay().raiseEvent(event, delivery);
}

void NetClientManager::onStateChanged(RelayState state) {
    log::info("NetClientManager onStateChanged newState: {}", enumName(state));
    if (state == RelayState::Disconnected)
        return onDisconnected();
    if (state != RelayState::Joined)
        return;
    RelayMatch* match = currentMatch();
    // A join can complete after the player has left the match screen or begun practice; the room
    // is then given up.
    if (!match || match->isPractice())
        return leaveRoom(/*becomeInactive=*/false);
    // Stored first, so isInRoomOfCurrentMatch already holds inside onJoinRoom.
    screenOfRoom = BaseScreen::currentScreen();
    match->onJoinRoom();
}

void NetClientManager::onDisconnected() {
    // Set before the early return, so a loss in a menu also leads to fresh pings at the next
    // connect.
    _isDisconnectedBefore = true;
    const RelayMatch* match = currentMatch();
    if (hungUp || !match || match->isPractice() || match->matchState() == model::MatchStateEnum::OVER)
        return;
    openScreen(privateRoomInfo && privateRoomInfo->isFriendly ? ScreenType::Main : ScreenType::Season);
    showDisconnnectPopup();
}

void NetClientManager::showDisconnnectPopup() {
    AlertPopup& alert = showAlert(Translate("DISCONNECT"));
    alert.okBtn->translate("CONNECT");
    alert.okBtn->onClick.connect(*this, [this] { connect(); });
}

// Errors of other operations pass without action here; the organizer hears the same signal and
// deals with GetRegions itself.
void NetClientManager::onServerOpResponse(const RelayResponse& response) {
    if (response.error.empty()) {
        if (response.operation == RelayOperation::FindFriends)
            handleFriendsStatus(response.isOnline);
    } else if (response.operation == RelayOperation::JoinRandomRoom) {
        joinRandomRoom();
    } else if (response.operation == RelayOperation::JoinRoom) {
        giveUpMatch("RIVAL_LEFT_MATCH");
    } else if (response.operation == RelayOperation::CreateRoom) {
        giveUpMatch("MATCH_JOIN_ERROR");
    }
}

void NetClientManager::handleFriendsStatus(const std::vector<bool>& isOnline) {
    log::info("handleFriendsStatus");
    // The shorter length is the bound, so an answer that differs in size from the list last asked
    // for cannot run past either.
    for (std::size_t i = 0; i < std::min(isOnline.size(), friendsAskedFor.size()); ++i)
        model::DataProxy::userState().friendsState.setOnline(friendsAskedFor[i], isOnline[i]);
    onOnlineFriendsUpdated.emit();
}

} // namespace spotkick::net
