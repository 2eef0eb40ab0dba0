#pragma once

#include "app/Game.h"
#include "foundation/model/DataProxy.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/ui/BaseScreen.h"
#include "server/accounts/Account.h"
#include "tests/support/StageTest.h"
#include "tests/support/TestPlayer.h"
#include "tests/support/TestServer.h"

namespace spotkick::game {
class Match;
}

namespace spotkick::test {

/// The whole game against the real server, played by touch. The server's clock runs with the driver's.
/// A test begins with `startGame()`, as a new player who has seen the tutorial and the tours.
class Scenario : public DrivenTest {
public:
    void step() override;

protected:
    using Change = std::function<void(server::Account)>;

    Scenario();

    /// Starts the game, or closes and restarts it, and waits for the main screen, the live data and the relay.
    void startGame();
    /// The same without the waiting.
    void launch();
    /// Call it before the game starts.
    void forgetTutorial();
    void forgetTours();

    /// For what takes real time, such as a reconnection. Throws when it has not happened in half a minute.
    void waitUntil(const std::function<bool()>& condition);
    using Driver::waitFor;
    void waitFor(view::ScreenType screen);
    view::BasePopup& waitFor(view::PopupType popup);
    /// Until every call has been answered and its changes have been announced.
    void settle();
    /// Moves the server and the running game on in one jump, once the calls in flight have been answered, as they
    /// would have been long before.
    void passTime(int seconds);

    static std::string uid();
    /// Changes the player on the server, and waits until the game has heard of it.
    void editPlayer(const Change& change);
    /// Something of the player's as the server has it: `saved([](server::Account a) { return a.game().golds; })`.
    auto saved(auto read) {
        std::optional<decltype(read(std::declval<server::Account>()))> value;
        withAccount(uid(), [&](server::Account account) { value = read(account); });
        return *value;
    }
    void withAccount(const std::string& userId, const Change& change);
    /// A second player, without a game of their own, who signs up when first asked for.
    TestPlayer& other();

    /// The match on the screen.
    static game::Match& match();
    /// From the main screen, through the season screen and the lobby, to the first kick-off.
    void kickOff();
    /// Plays by touch to the final whistle, with a lead that the bot cannot make up, and waits for the rewards.
    void playToAWin();

    TestServer server;
    TempFolder profile;
    app::GameOptions options;
    std::optional<app::Game> game;

private:
    std::optional<TestPlayer> secondPlayer;
    double unpassedSeconds = 0;
};

} // namespace spotkick::test
