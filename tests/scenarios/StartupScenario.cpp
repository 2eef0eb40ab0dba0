/*
 * Covers the way from launch to the main screen and what can stop it: no server, maintenance, an
 * old version, a ban or a profile folder that cannot be written. Tests of a stopped start set the
 * server or the options first, call launch and then look at the popup over the loading screen; the
 * others call startGame. Later tests check that a running game recovers from an expired token and
 * a server restart, and takes up changes made on the server.
 */
#include "core/Files.h"
#include "foundation/config/UserSettings.h"
#include "foundation/text/LocalizationManager.h"
#include "foundation/text/Translate.h"
#include "online/ServerConnector.h"
#include "online/rooms/NetClientManager.h"
#include "platform/links/ExternalLinks.h"
#include "tests/support/Scenario.h"

#include <thread>

namespace spotkick::test {
namespace {

using namespace view;
using model::DataProxy;
using testing::HasSubstr;
using testing::Not;

class StartupScenario : public Scenario {
protected:
    // The two seconds give the game time to slip past the popup or to stack a second one. The
    // missing close button means that the player cannot dismiss the message.
    void expectStoppedBy(const std::string& text) {
        EXPECT_THAT(textOf("descTxt"), HasSubstr(text));
        wait(2);
        EXPECT_TRUE(BaseScreen::isCurrent(ScreenType::Loading));
        EXPECT_EQ(BasePopup::popups().size(), 1u);
        EXPECT_FALSE(isShown("closeBtn"));
    }
    // Removing a file that is not there fails the test as well, so a start that signed in must
    // come first.
    void forgetSignIn() { ASSERT_EQ(std::remove((profile.path() + "/sign-in.json").c_str()), 0); }
};

TEST_F(StartupScenario, ThePlayerIsTheSameAfterARestartAndByDeviceIdAndNoSecretIsLogged) {
    const Owner reader;
    std::string logged;
    // Connected before the first start, so that what is logged during sign-in is searched for
    // secrets too.
    log::onLine().connect(reader, [&](log::Level, std::string_view line) { logged += line; });
    startGame();
    const std::string first = uid();
    EXPECT_EQ(model::ownTeam().userId, first);
    EXPECT_EQ(DataProxy::aiSettings().size(), 5u);
    EXPECT_NE(DataProxy::userState().inboxState.getMessageById("welcome"), nullptr);

    startGame();
    EXPECT_EQ(uid(), first);
    // Without the stored sign-in the device id is what leads back to the same account.
    forgetSignIn();
    startGame();
    EXPECT_EQ(uid(), first);

    EXPECT_THAT(logged, Not(HasSubstr(net::backEnd().deviceId())));
    EXPECT_THAT(logged, Not(HasSubstr(saved([](server::Account account) { return account.ledger().pushToken; }))));
}

TEST_F(StartupScenario, TheLanguageIsTheDevicesAtFirstAndTheStoredOneFromThenOn) {
    options.language.clear();
    const auto spokenUnder = [this](const char* locale) {
        setenv("LC_ALL", locale, 1);
        startGame();
        // The environment belongs to the whole process, so the locale is taken back before it can
        // reach another start or test.
        unsetenv("LC_ALL");
        return LocalizationManager::instance().currentLocal().name;
    };
    EXPECT_EQ(spokenUnder("tr_TR.UTF-8"), "turkish");
    // The Spanish locale changes nothing because the first start has stored Turkish. Once the
    // stored value is overwritten below, the device counts again, and a Finnish locale gives
    // English.
    EXPECT_EQ(spokenUnder("es_ES.UTF-8"), "turkish");
    UserSettings::instance().saveSysLang("");
    EXPECT_EQ(spokenUnder("fi_FI.UTF-8"), "english");
}

TEST_F(StartupScenario, TryAgainGetsInOnceTheServerIsUp) {
    server.stop();
    launch();
    expectStoppedBy("Please check your internet connection");
    EXPECT_EQ(textOf("okBtn"), ToUpper("Try Again"));

    server.start();
    tap("okBtn");
    waitFor(ScreenType::Main);
    EXPECT_EQ(BasePopup::getPopupByType(PopupType::Alert), nullptr);
}

TEST_F(StartupScenario, AGameOnAClockOfItsOwnGetsInWhileTheServersDiskIsSlow) {
    // The steps of a test's clock take no real time, so the server must answer by the step after a call however long
    // its disk takes: otherwise the game would give the call up.
    server::Store& store = server.server().backend().store();
    store.holdFlushes(true);
    // Lets the disk go after a second of real time, while the game's start runs on the test's
    // clock. The thread joins at the end of the test, so the store is not left held.
    const std::jthread disk([&store] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        store.holdFlushes(false);
    });
    startGame();
    EXPECT_EQ(BasePopup::getPopupByType(PopupType::Alert), nullptr);
}

TEST_F(StartupScenario, AProfileFolderThatCannotBeWrittenIsToldOfBeforePlay) {
    // A file where the folder should be: even the root user cannot write there.
    ASSERT_TRUE(replaceFile(profile.path() + "/taken", ""));
    // The path leads through a plain file, which the system refuses with "Not a directory"; the
    // popup must give both that reason and the path.
    options.profile = profile.path() + "/taken/profile";
    launch();
    waitFor(PopupType::Alert);
    EXPECT_THAT(textOf("descTxt"), HasSubstr(options.profile));
    EXPECT_THAT(textOf("descTxt"), HasSubstr("Not a directory"));
    EXPECT_TRUE(BaseScreen::isCurrent(ScreenType::Loading));
    EXPECT_FALSE(net::NetClientManager::instance().currentMatch());

    tap("okBtn");
    // After the warning is confirmed, play goes on without a writable folder, and the error logged
    // about it is allowed for.
    waitUntil([] { return !BaseScreen::isCurrent(ScreenType::Loading); });
    allowError("cannot be written");
}

TEST_F(StartupScenario, MaintenanceStopsTheGame) {
    server.changeSettings([](server::Settings& settings) { settings.maintenance = true; });
    launch();
    waitFor(PopupType::Alert);
    expectStoppedBy(Translate("GAME_UNDER_MAINTENANCE"));
    EXPECT_FALSE(isShown("okBtn"));
}

TEST_F(StartupScenario, AnOldGameCanOnlyOpenTheStore) {
    // The versions must be compared number by number: 9 is less than 10, so 1.0.9 is too old,
    // although as plain text "1.0.9" sorts after "1.0.10".
    server.changeSettings([](server::Settings& settings) { settings.leastVersion = "1.0.10"; });
    options.settings.GameVersion = "1.0.9";
    launch();
    std::string opened;
    platform::ExternalLinks::instance().onOpened.connect([&](const std::string& url) { opened = url; });
    tap("okBtn");
    EXPECT_EQ(opened, options.settings.androidMarketURL);
    // Checked after the tap, because opening the store must not let the old game in or close the
    // message.
    expectStoppedBy(Translate("UPDATE_GAME"));
}

TEST_F(StartupScenario, ABannedPlayerIsToldSoWithOrWithoutTheStoredSignIn) {
    startGame();
    server.changeSettings(
        [this](server::Settings& settings) { settings.bans[uid()] = {.startTime = server.now(), .totalTime = 86400}; });
    for (const bool isSignedIn : {true, false}) {
        // The second round has to find the banned account without the stored sign-in.
        if (!isSignedIn)
            forgetSignIn();
        launch();
        waitFor(PopupType::Alert);
        expectStoppedBy(Translate("USER_BANNED", ""));
        EXPECT_FALSE(isShown("okBtn"));
    }
}

TEST_F(StartupScenario, AnExpiredTokenIsRenewedUnnoticed) {
    startGame();
    passTime(2 * 3600);
    // Stays empty until an answer comes, so a call that is never answered fails the check just as
    // a refused one does.
    std::optional<bool> succeeded;
    net::backEnd().callClaimModeratorGift("welcome", [&](bool success, const net::Reply&) { succeeded = success; });
    settle();
    EXPECT_EQ(succeeded, true);
    EXPECT_EQ(BasePopup::getPopupByType(PopupType::Alert), nullptr);
}

TEST_F(StartupScenario, AChangeOnTheServerShowsOnTheOpenScreenAfterOneEvent) {
    startGame();
    int events = 0;
    // Connected after the start, whose own events would spoil the count. Two fields changed in one
    // edit must arrive as one event.
    DataProxy::instance().onGameStateSaved.connect([&] { ++events; });
    editPlayer([](server::Account account) {
        account.game().golds = 777;
        account.game().diamonds = 55;
    });
    EXPECT_EQ(events, 1);
    EXPECT_EQ(textOf("goldsTxt"), "777");
}

TEST_F(StartupScenario, LiveChangesAndTheRelayComeBackAfterAServerRestart) {
    startGame();
    const auto relayState = [] { return net::NetClientManager::instance().getClientState(); };
    server.stop();
    // Waits until the loss is noticed; otherwise the later wait for the relay could be met by the
    // state from before the stop.
    waitUntil([&] { return relayState() == platform::RelayState::Disconnected; });
    server.start();
    // Changed on the new server, so the golds can reach the client only if live changes have
    // resumed.
    withAccount(uid(), [](server::Account account) { account.game().golds = 777; });

    waitUntil([] { return DataProxy::gameState().golds == 777; });
    waitUntil([&] { return relayState() == platform::RelayState::ConnectedToMasterServer; });
    EXPECT_TRUE(BaseScreen::isCurrent(ScreenType::Main));
}

} // namespace
} // namespace spotkick::test
