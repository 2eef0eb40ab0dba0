#pragma once

#include "core/JsonRecord.h"
#include "platform/database/LiveDatabase.h"
#include "platform/relay/RelayClient.h"
#include "tests/support/ServerUnderTest.h"

namespace spotkick::test {

/// A player without the game: the real clients with a profile folder of their own, and calls that wait for the answer.
class TestPlayer : public Owner {
public:
    /// Signs in as a new player and loads the game data, which opens the account.
    explicit TestPlayer(ServerUnderTest& server);

    const std::string& uid() const { return auth.uid(); }
    std::string idToken();

    /// Calls a function of the game's group and returns its reply. Throws unless the status is 200.
    Json call(const std::string& function, const platform::Form& form = {});
    /// The call's error code; empty after a success.
    std::string errorOf(const std::string& function, const platform::Form& form = {});
    /// A call to be sent by hand.
    platform::HttpRequest request(const std::string& function, const platform::Form& form = {});
    platform::HttpResponse fetch(const platform::HttpRequest& request);

    /// The present value at a path of the live database, read over a new stream. Throws when it is denied.
    Json read(const std::string& path);
    /// The same below the player's own root: `state("gameState/golds")`.
    Json state(const std::string& path) { return read("users/" + uid() + '/' + path); }

    /// Connects as far as the master server.
    void connectRelay();
    /// Joins or creates a room, connecting first if need be.
    void enterRoom(const std::string& name, const platform::RoomOptions& options = {});
    void leaveRoom();
    /// Returns once the relay has handled all that this player has sent.
    void awaitRelay();
    void awaitState(platform::RelayState state);

    TempFolder profile;
    platform::HttpClient http;
    platform::AuthClient auth;
    platform::LiveDatabase database;
    platform::RelayClient relay;
    /// The reply of "loadgamedata".
    Json loaded;

private:
    ServerUnderTest& server;
};

} // namespace spotkick::test
