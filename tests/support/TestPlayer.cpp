/*
 * Acts as a player without a game: it signs up, calls server functions, reads the database and
 * enters relay rooms. The clients underneath answer through callbacks, so each method starts a
 * request, lets the callback fill a local variable, and runs the server's wait loop until it is
 * filled. That loop's poll signal also polls this player's clients.
 */
#include "tests/support/TestPlayer.h"

#include "platform/auth/DeviceId.h"

namespace spotkick::test {

using namespace platform;

TestPlayer::TestPlayer(ServerUnderTest& server)
    : auth(http, server.url(), profile.path()),
      database(http, auth),
      relay({server.url(), "test", "1", [this](auto onToken) { auth.relayToken(onToken); }}),
      server(server) {
    // Has to be connected before the sign-in below, since its answer arrives only through these
    // polls.
    server.onPoll.connect(*this, [this] {
        http.poll();
        database.poll();
        relay.poll();
    });
    auth.signInAnonymously([](const std::string&) {});
    server.waitUntil([this] { return auth.isSignedIn(); });
    loaded = parseJson(fetch(request("loadgamedata", {{"devid", deviceId(profile.path())}})).body);
}

std::string TestPlayer::idToken() {
    std::optional<std::string> token;
    auth.idToken(AuthClient::Refresh::WhenStale, [&token](const std::string& fetched) { token = fetched; });
    // The callback may already have run with a token that is still fresh, and then there is
    // nothing to wait for.
    if (!token)
        server.waitUntil([&token] { return token.has_value(); });
    return *token;
}

Json TestPlayer::call(const std::string& function, const Form& form) {
    std::optional<HttpResponse> response;
    auth.sendAuthorized(request(function, form), [&response](const HttpResponse& arrived) { response = arrived; });
    server.waitUntil([&response] { return response.has_value(); });
    // Only a failed request throws. An error that the function itself reports comes in the body of
    // a successful answer, and errorOf() reads it from there, or gives an empty string when there
    // is none.
    if (!response->succeeded())
        throw std::runtime_error(function + ": " + response->error);
    return parseJson(response->body);
}

std::string TestPlayer::errorOf(const std::string& function, const Form& form) {
    return call(function, form).value("error", "");
}

HttpRequest TestPlayer::request(const std::string& function, const Form& form) {
    auto request = HttpRequest::postForm(server.url() + "/functions/game_api_v1/" + function, form);
    // The token is asked for anew with each request, so a stale one is replaced. This may itself
    // wait on the server.
    request.bearerToken = idToken();
    return request;
}

HttpResponse TestPlayer::fetch(const HttpRequest& request) {
    std::optional<HttpResponse> response;
    http.send(request, [&response](const HttpResponse& arrived) { response = arrived; });
    server.waitUntil([&response] { return response.has_value(); });
    return *response;
}

Json TestPlayer::read(const std::string& path) {
    // A client made for this one read has nothing left over from earlier listeners. It is not on
    // the server's poll signal, so the wait below polls it by hand.
    LiveDatabase fresh(http, auth);
    std::optional<Json> value;
    std::string error;
    fresh.listen(path, ListenTo::Value, *this, [&](const DatabaseEvent& event) {
        value = event.value;
        error = event.error;
    });
    server.waitUntil([&] {
        fresh.poll();
        return value.has_value();
    });
    if (!error.empty())
        throw std::runtime_error(path + ": " + error);
    return *value;
}

void TestPlayer::connectRelay() {
    // The order matters: the name server is asked for the regions, the pings settle which is best,
    // and only then is there a code for the master server.
    relay.connectToNameServer();
    awaitState(RelayState::ConnectedToNameServer);
    relay.requestRegions();
    relay.pingRegions();
    server.waitUntil([this] { return relay.bestRegion() != nullptr; });
    relay.connectToMasterServer(relay.bestRegion()->code);
    awaitState(RelayState::ConnectedToMasterServer);
}

void TestPlayer::enterRoom(const std::string& name, const RoomOptions& options) {
    // After leaveRoom() the player is still on the master server, so entering again skips the name
    // server.
    if (relay.state() != RelayState::ConnectedToMasterServer)
        connectRelay();
    relay.joinOrCreateRoom(name, options);
    awaitState(RelayState::Joined);
}

void TestPlayer::leaveRoom() {
    relay.leaveRoom(/*becomeInactive=*/true);
    awaitState(RelayState::ConnectedToMasterServer);
}

void TestPlayer::awaitRelay() {
    // Ties the listener to this call, as it writes to a local variable that ends with it.
    const Owner waiting;
    bool isAnswered = false;
    relay.onResponse.connect(waiting, [&isAnswered](const RelayResponse& response) {
        // Other responses may arrive in the same poll after the awaited one, so a true must not be
        // overwritten.
        isAnswered = isAnswered || response.operation == RelayOperation::FindFriends;
    });
    // The list of friends is empty because only the fact of an answer counts: it shows that a
    // round trip to the relay is complete.
    relay.findFriends({});
    server.waitUntil([&isAnswered] { return isAnswered; });
}

void TestPlayer::awaitState(RelayState state) {
    server.waitUntil([this, state] { return relay.state() == state; });
}

} // namespace spotkick::test
