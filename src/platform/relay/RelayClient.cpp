/*
 * Runs the relay protocol as a state machine over one `RelayConnection`. Requests go out through
 * `sendIn`, which checks the state, and `step` also moves to an in-between state that a later
 * notice ends. `poll` takes arrivals one at a time and passes them to `handle` and `on`, which
 * update the state and queue signals. The queue is emptied before the next arrival is taken, so
 * handlers see the effects of one arrival before those of the next.
 */
#include "platform/relay/RelayClient.h"

#include "platform/relay/RelayConnection.h"

#include <fmt/core.h>

namespace spotkick::platform {

using enum RelayState;

RelayClient::RelayClient(RelaySettings settings) : settings(std::move(settings)) {}

// Defined here because destroying the `unique_ptr` needs the complete `RelayConnection`, which the
// header only declares.
RelayClient::~RelayClient() = default;

void RelayClient::poll() {
    // Raises what calls made since the last poll have queued, such as the state change of
    // `connectToNameServer`.
    raiseSignals();
    // A handler may disconnect, or connect anew.
    while (const auto arrival = connection ? connection->receive() : std::nullopt) {
        // `arrival` is a local value, so it stays valid when handling it or a signal handler
        // destroys the connection.
        std::visit([this](const auto& what) { handle(what); }, *arrival);
        raiseSignals();
        // The socket is tried again at the next poll.
        if (const auto* status = std::get_if<RelayStatus>(&*arrival); status && *status == RelayStatus::SendError)
            break;
    }
}

bool RelayClient::isReady() const {
    return currentState == ConnectedToNameServer || currentState == ConnectedToMasterServer || currentState == Joined;
}

// Replacing the connection destroys the old one, which says goodbye to the relay. If opening
// fails, no token is fetched and no status is reported: the caller gets false, and a state signal
// if the state was not `Disconnected` already.
bool RelayClient::connectToNameServer() {
    connection = RelayConnection::open(settings.serverUrl);
    isTransportUp = false;
    token.clear();
    changeState(connection ? ConnectingToNameServer : Disconnected);
    if (!connection)
        return false;

    // The token may come late. If attempt 2 has begun when the token for attempt 1 arrives, the
    // numbers differ and it is dropped. `disconnect` does not raise the number, so the missing
    // connection is checked as well. An empty token counts as a failed connection.
    settings.fetchToken(guard([this, thisAttempt = ++attempt](const std::string& fetched) {
        if (thisAttempt != attempt || !connection)
            return;
        token = fetched;
        if (token.empty())
            handle(RelayStatus::ExceptionOnConnect);
        else
            greetWhenReady();
    }));
    return true;
}

// Called both when the transport comes up and when the token arrives, in whichever order. The
// first call finds the other half missing and does nothing; the second sends the greeting.
void RelayClient::greetWhenReady() {
    if (isTransportUp && !token.empty())
        sendIn(ConnectingToNameServer, request::Hello{token, settings.appId, settings.appVersion});
}

bool RelayClient::requestRegions() {
    return sendIn(ConnectedToNameServer, request::ListRegions{});
}

bool RelayClient::pingRegions() {
    pingStartTime = enet_time_get();
    return sendIn(ConnectedToNameServer, request::Ping{});
}

// Entering a region is a request on the same connection, which `RegionEntered` completes.
bool RelayClient::connectToMasterServer(const std::string& regionCode) {
    return step(ConnectedToNameServer, request::EnterRegion{regionCode}, ConnectingToMasterServer);
}

// Takes the same path as a disconnection from outside, so listeners get a status and then a state
// change at the next `poll`. Without a connection nothing is queued.
void RelayClient::disconnect() {
    if (connection)
        handle(RelayStatus::Disconnect);
}

// On equal pings the earlier region wins. The pointer leads into `knownRegions` and is invalid
// once a new region list arrives.
const RelayRegion* RelayClient::bestRegion() const {
    const RelayRegion* best = nullptr;
    for (const RelayRegion& region : knownRegions)
        if (region.ping && (!best || region.ping < best->ping))
            best = &region;
    return best;
}

// With a at 30 ms, b at 12 ms and c unanswered the result is `b;a=30;b=12`. It is empty when no
// region has a ping.
std::string RelayClient::regionSummary() const {
    std::string summary = bestRegion() ? bestRegion()->code : "";
    for (const RelayRegion& region : knownRegions)
        if (region.ping)
            summary += fmt::format(";{}={}", region.code, *region.ping);
    return summary;
}

bool RelayClient::createRoom(const std::string& name, const RoomOptions& options) {
    return enterRoom(RelayOperation::CreateRoom, request::CreateRoom{.name = name, .options = options});
}

bool RelayClient::joinOrCreateRoom(const std::string& name, const RoomOptions& options) {
    return enterRoom(RelayOperation::JoinRoom,
                     request::CreateRoom{.name = name, .options = options, .joinIfExists = true});
}

bool RelayClient::joinRoom(const std::string& name) {
    return enterRoom(RelayOperation::JoinRoom, request::JoinRoom{name});
}

bool RelayClient::joinRandomRoom(const std::string& lobby, const std::string& filter, int maxPlayers) {
    return enterRoom(RelayOperation::JoinRandomRoom, request::JoinRandomRoom{lobby, filter, maxPlayers});
}

// The relay chooses between joining and creating, so there is no gap between two requests. The
// answer is reported as `JoinRandomRoom` in either case.
bool RelayClient::joinRandomOrCreateRoom(const std::string& filter, const std::string& name,
                                         const RoomOptions& options) {
    return enterRoom(RelayOperation::JoinRandomRoom, request::JoinRandomRoom{.lobby = options.lobby,
                                                                             .filter = filter,
                                                                             .maxPlayers = options.maxPlayers,
                                                                             .nameIfNone = name,
                                                                             .optionsIfNone = options});
}

bool RelayClient::enterRoom(RelayOperation operation, const RelayRequest& request) {
    if (!step(ConnectedToMasterServer, request, Joining))
        return false;
    // Stored only once the request is sent, so a call refused while another is `Joining` leaves
    // the pending operation's name intact. The room notices carry no operation in what is read
    // here; `respond` takes it from this field.
    roomOperation = operation;
    return true;
}

// `room()` is null as soon as this succeeds, before the relay has confirmed it with `RoomLeft`.
bool RelayClient::leaveRoom(bool becomeInactive) {
    return step(Joined, request::LeaveRoom{becomeInactive}, Leaving);
}

bool RelayClient::closeRoom() {
    return sendIn(Joined, request::SetRoomAccess{.isVisible = false, .isOpen = false});
}

bool RelayClient::setPlayerProperties(const PlayerProperties& properties) {
    return sendIn(Joined, request::SetPlayerProperties{properties});
}

bool RelayClient::raiseEvent(const request::RaiseEvent& event, Delivery delivery) {
    return event.code < kFirstRelayEvent && sendIn(Joined, event, delivery);
}

bool RelayClient::findFriends(const std::vector<std::string>& userIds) {
    // Allowed in two states; `sendIn` takes one, so the one that may apply now is chosen here.
    return sendIn(room() ? Joined : ConnectedToMasterServer, request::FindFriends{userIds});
}

int RelayClient::roundTripTime() const {
    // Before the transport is up ENet holds a mere starting estimate, which is not passed on.
    return connection && isTransportUp ? connection->roundTripTime() : 0;
}

int RelayClient::serverTime() const {
    // The unsigned sum wraps without harm, but the result can be negative. Compare two times by
    // their difference.
    return static_cast<int>(enet_time_get() + serverTimeOffset);
}

RelayTraffic RelayClient::traffic() const {
    if (!connection)
        return {};
    const ENetHost& socket = connection->socket();
    return {socket.totalSentPackets, socket.totalSentData, socket.totalReceivedPackets, socket.totalReceivedData};
}

void RelayClient::resetTraffic() {
    if (connection)
        connection->resetTraffic();
}

// The status is queued before the state change, so `onStatusChanged` comes before
// `onStateChanged`. `SendError` is reported and leaves connection and state alone; the others but
// `Connect` end both.
void RelayClient::handle(RelayStatus status) {
    report(status);
    if (status == RelayStatus::Connect) {
        isTransportUp = true;
        greetWhenReady();
    } else if (status != RelayStatus::SendError) {
        connection.reset();
        changeState(Disconnected);
    }
}

void RelayClient::handle(const RelayNotice& notice) {
    std::visit([this](const auto& message) { on(message); }, notice);
}

void RelayClient::on(const notice::Welcome& welcome) {
    // The relay's time is half a round trip old on arrival. With server time 1000, a round trip of
    // 40 and a local clock of 5000 the offset is -3980, held wrapped as unsigned; at local time
    // 5100 `serverTime` gives 1120.
    serverTimeOffset = welcome.serverTime + static_cast<std::uint32_t>(roundTripTime() / 2) - enet_time_get();
    changeState(ConnectedToNameServer);
}

void RelayClient::on(const notice::Regions& regions) {
    // The new entries have no ping, so `bestRegion` is null until the next `pingRegions` is
    // answered.
    knownRegions.clear();
    for (const std::string& code : regions.codes)
        knownRegions.push_back({code});
    respond({RelayOperation::GetRegions});
}

void RelayClient::on(notice::Pong) {
    // The server is its own region, so one answer measures the whole list.
    for (RelayRegion& region : knownRegions)
        region.ping = static_cast<int>(enet_time_get() - pingStartTime);
    signalsToRaise.emplace_back([this] { onRegionsPinged.emit(); });
}

void RelayClient::on(notice::RegionEntered) {
    changeState(ConnectedToMasterServer);
}

void RelayClient::on(const notice::RoomEntered& entered) {
    // The room is stored before the state becomes `Joined`, since `room()` exposes it from then
    // on. The state signal is raised before the response.
    currentRoom = entered.room;
    changeState(Joined);
    respond({roomOperation});
}

void RelayClient::on(const notice::RoomRefused& refused) {
    // Back in the master server state before the response is raised, so its handler can try
    // another room straight away.
    changeState(ConnectedToMasterServer);
    respond({roomOperation, refused.reason});
}

void RelayClient::on(const notice::RoomChanged& changed) {
    // No signal tells of this; the new contents are seen through `room()`.
    currentRoom = changed.room;
}

void RelayClient::on(notice::RoomLeft) {
    changeState(ConnectedToMasterServer);
}

void RelayClient::on(const notice::FriendsOnline& friends) {
    respond({.operation = RelayOperation::FindFriends,
             .isOnline = std::vector<bool>(friends.flags.begin(), friends.flags.end())});
}

// Emitted directly and not queued. `poll` has emptied the queue by then, so the event cannot
// overtake the response to joining. Events that still arrive while `Leaving` are dropped.
void RelayClient::on(const RelayEvent& event) {
    if (room())
        onEvent.emit(event);
}

bool RelayClient::sendIn(RelayState required, const RelayRequest& request, Delivery delivery) {
    if (currentState != required || !connection)
        return false;
    const bool isSent = connection->send(request, delivery);
    if (!isSent)
        report(RelayStatus::SendError);
    return isSent;
}

bool RelayClient::step(RelayState from, const RelayRequest& request, RelayState during) {
    if (!sendIn(from, request))
        return false;
    // A request that could not be sent leaves the state as it was, so the caller may try again.
    changeState(during);
    return true;
}

// Setting the present state again raises nothing. The signal keeps its own copies of both states,
// because `currentState` may have moved on when it is raised.
void RelayClient::changeState(RelayState state) {
    if (const RelayState old = std::exchange(currentState, state); old != state)
        signalsToRaise.emplace_back([this, old, state] { onStateChanged.emit(old, state); });
}

void RelayClient::respond(RelayResponse response) {
    signalsToRaise.emplace_back([this, response = std::move(response)] { onResponse.emit(response); });
}

void RelayClient::report(RelayStatus status) {
    signalsToRaise.emplace_back([this, status] { onStatusChanged.emit(status); });
}

void RelayClient::raiseSignals() {
    while (!signalsToRaise.empty()) {
        // Taken off the queue before it runs, since a handler may queue further signals or call
        // `poll` itself. Those queued meanwhile are raised by this same loop.
        const auto raise = std::move(signalsToRaise.front());
        signalsToRaise.pop_front();
        raise();
    }
}

} // namespace spotkick::platform
