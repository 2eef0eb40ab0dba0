/*
 * Keeps a server and a game in step on one driver. The constructor fills a profile and the
 * options, launch() builds the game from them, and each step() then polls the server before it
 * moves the game on by a frame. The waits are loops of such steps. A change made on the server's
 * side reaches the game only through further steps, which is why editPlayer() ends in settle().
 */
#include "tests/support/Scenario.h"

#include "foundation/config/UserSettings.h"
#include "match/view/MatchScreen.h"
#include "online/ServerConnector.h"
#include "online/rooms/NetClientManager.h"
#include "server/functions/Call.h"
#include "tests/support/ScriptedPlayer.h"

#include <thread>

namespace spotkick::test {

using namespace std::chrono_literals;
using namespace view;

namespace {

constexpr const char* kTours[] = {"AvatarUpgradeSequence", "ChallengeSequence",   "ChestOpenSequence",
                                  "EnergyDrinkSequence",   "LevelRewardSequence", "OnlinePlaySequence",
                                  "PowerupSequence",       "ShopSequence",        "UserProfileSequence"};
/// A little more than the quiet after which the state-saved events are raised.
constexpr float kAnnouncementSeconds = 0.6f;

} // namespace

Scenario::Scenario() : options{.profile = profile.path(), .language = "english"} {
    options.settings.useServer(server.url());
    // These settings go into the folder that the options name, so the game finds them when
    // launch() creates it later.
    UserSettings settings(profile.path());
    settings.saveTutorial(true);
    for (const char* tour : kTours)
        settings.addToTutorialSequences(tour);
}

void Scenario::forgetTutorial() {
    UserSettings(profile.path()).saveTutorial(false);
}

void Scenario::forgetTours() {
    UserSettings(profile.path()).store.remove("tutorialsequences");
}

void Scenario::step() {
    // The server's clock takes whole seconds, so frame times add up until one is full and the rest
    // is carried over. With frames of 0.3 s, the fourth makes 1.2: one second passes and 0.2
    // stays.
    if ((unpassedSeconds += kFrame) >= 1) {
        unpassedSeconds -= 1;
        server.passTime(1);
    }
    server.poll();
    Driver::step();
    // Loopback is quick but not instant: without this a busy machine could use up a wait's patience first.
    if (net::backEnd().isAwaitingReply())
        std::this_thread::sleep_for(200us);
}

void Scenario::launch() {
    // The server, the profile and the options stay as they are, so a relaunch goes on from what
    // the last run left there.
    game.reset();
    game.emplace(options).start();
}

void Scenario::startGame() {
    launch();
    waitFor(ScreenType::Main);
    waitUntil([] {
        return net::NetClientManager::instance().getClientState() == platform::RelayState::ConnectedToMasterServer;
    });
    settle();
}

void Scenario::waitUntil(const std::function<bool()>& condition) {
    // The deadline is on the real clock, not in frames. The condition is tested before the first
    // step, so one that already holds costs no frame.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    for (; !condition(); step()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("waited in vain");
        std::this_thread::sleep_for(200us);
    }
}

void Scenario::waitFor(ScreenType screen) {
    if (!stepUntil([screen] { return BaseScreen::isCurrent(screen); }))
        throw std::runtime_error(fmt::format("the screen {} is not shown", enumName(screen)));
}

BasePopup& Scenario::waitFor(PopupType popup) {
    if (!stepUntil([popup] { return BasePopup::getPopupByType(popup) != nullptr; }))
        throw std::runtime_error(fmt::format("the popup {} is not shown", enumName(popup)));
    return *BasePopup::getPopupByType(popup);
}

void Scenario::settle() {
    // This step gives the game a frame in which to send the calls that the last action led to.
    // Without it the next line could find nothing in flight and stop too early.
    step();
    waitUntil([] { return !net::backEnd().isAwaitingReply(); });
    wait(kAnnouncementSeconds);
}

void Scenario::passTime(int seconds) {
    // A call sent in the last frame has not reached the server yet, and would reach it past its deadline.
    waitUntil([] { return !net::backEnd().isAwaitingReply(); });
    server.passTime(seconds);
    // The stage is stepped directly, as one long frame. Scenario::step() would also add to the
    // server's clock, which has just been moved.
    if (game)
        stage().step(static_cast<float>(seconds));
}

std::string Scenario::uid() {
    return net::backEnd().auth().uid();
}

void Scenario::withAccount(const std::string& userId, const Change& change) {
    server.edit(userId, [&change](server::Call& call) { change(call.account()); });
}

void Scenario::editPlayer(const Change& change) {
    withAccount(uid(), change);
    settle();
}

TestPlayer& Scenario::other() {
    return secondPlayer ? *secondPlayer : secondPlayer.emplace(server);
}

game::Match& Scenario::match() {
    return view::MatchScreen::current()->match();
}

void Scenario::kickOff() {
    tap("buttons/playBtn");
    tap("Season/startBtn");
    waitFor("lobbyPanel");
    waitUntil([] { return match().isPlaying(); });
    EXPECT_FALSE(isShown("lobbyPanel"));
}

void Scenario::playToAWin() {
    match().teamAScore = 20;
    match().node().add<ScriptedPlayer>(7);
    // A failed ASSERT_TRUE returns from this function, so it does not go on to wait for the panel
    // of an unfinished match.
    ASSERT_TRUE(stepUntil([] { return match().isOver(); }, 400));
    waitFor("resultPanel/leaveBtn");
}

} // namespace spotkick::test
