/*
 * Runs the test overlay: awake binds the layout's buttons and toggles to actions, and update
 * refreshes the frame rate and heap figures. The log and system pages share one area, where
 * showPage makes one of them active. Shortcuts act directly on the match, the settings or the
 * online services, and some of them then call toggleMini to fold the pages away.
 */
#include "devtools/console/Console.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "foundation/config/Config.h"
#include "foundation/config/UserSettings.h"
#include "foundation/ui/BaseScreen.h"
#include "match/rules/Match.h"
#include "online/ServerConnector.h"
#include "online/rooms/NetClientManager.h"
#include "platform/auth/AuthClient.h"
#include "platform/reports/Reports.h"

#include <malloc.h>

namespace spotkick::devtools {
namespace {

/// Seconds between two readings of the frame rate.
constexpr float refreshTime = 0.5f;

// Adds the bytes in use in the allocator's arenas to those in blocks mapped directly, since
// neither figure includes the other, and rounds to whole mebibytes.
long heapMebibytes() {
    const struct mallinfo2 heap = mallinfo2();
    return std::lrint(static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20));
}

// Leaves one unit of time on the clock and sets team A's score to 2. Without a current match it
// does nothing.
void winMatch() {
    if (game::Match* match = game::Match::getCurrMatch()) {
        match->remainingTime = 1;
        match->teamAScore = 2;
    }
}

// Opens the console first and then the main screen.
const Scene scene{"Console", [] {
                      Console::open();
                      view::openScreen(view::ScreenType::Main);
                  }};

} // namespace

SPOTKICK_COMPONENT(Console);

void Console::open() {
    // The search by name makes a second call harmless: an overlay already under the root is kept
    // and no other is loaded.
    if (!stage().root().find("Console"))
        loadLayout("view/devtools/Console", stage().root());
}

void Console::awake() {
    logContainer->showLog("Console started! ");
    onTap("minBtn", [this] { toggleMini(); });
    onTap("clearBtn", [this] { logContainer->clear(); });
    onTap("logBtn", [this] { showPage(*logPage); });
    onTap("sysBtn", [this] { showPage(*systemPage); });
    connectShortcuts();

    // Each toggle takes its value from the config before its handler is connected, so this first
    // setOn cannot write back to the config.
    userAIModeTog->setOn(Config::instance().userAIMode);
    userAIModeTog->onValueChanged.connect([](bool on) { Config::instance().userAIMode = on; });
    noSlowDisconnectTog->setOn(Config::instance().noSlowConnDisconnectMode);
    noSlowDisconnectTog->onValueChanged.connect([](bool on) { Config::instance().noSlowConnDisconnectMode = on; });
    showPage(*logPage);
    showConsole(true);
}

void Console::connectShortcuts() {
    onTap("testMatchBtn", [this] {
        // There is no catalogue to play with until start-up has loaded it.
        if (!view::BaseScreen::currentScreen() || view::BaseScreen::isCurrent(view::ScreenType::Loading))
            return;
        net::NetClientManager::instance().playTestMatch();
        toggleMini();
    });
    onTap("resetTutorialsBtn", [this] {
        UserSettings::instance().store.remove("tutorialsequences");
        toggleMini();
    });
    // Only shows or hides the second button, so sending a report takes two taps.
    onTap("reportBtn", [this] { userReportBtn->setActive(!userReportBtn->activeSelf()); });
    onTap("userReportBtn", [] {
        platform::Reports::instance().userReports.send("Console report");
        log::info("Console sent a user report");
    });
    onTap("signoutBtn", [] { net::backEnd().auth().signOut(); });
    // The throw sits in a callback handed to after with a delay of 0, not in the tap handler
    // itself.
    onTap("crashBtn", [this] { after(0, [] { throw std::runtime_error("TEST CRASH"); }); });
    onTap("matchWinBtn", winMatch);
}

// The button is looked up below this node and used unchecked, so the layout must contain every
// name passed here, each with a Button on it.
void Console::onTap(std::string_view button, std::function<void()> action) const {
    node().find(button)->get<Button>()->onClick.connect(std::move(action));
}

void Console::showConsole(bool show) {
    menu->setActive(show);
    pages->setActive(show);
    logContainer->scrollToBottom();
}

// Only the pages fold away; the menu stays, so its buttons can bring them back.
void Console::toggleMini() {
    pages->setActive(!pages->activeSelf());
    logContainer->scrollToBottom();
}

// Pages are compared by address, so pass logPage or systemPage itself; any other node would hide
// both.
void Console::showPage(const Node& page) {
    pages->setActive(true);
    for (Node* each : {logPage.get(), systemPage.get()})
        each->setActive(each == &page);
}

void Console::update(float) {
    ++frameCounter;
    // Counts real time rather than the dt passed in, as a frame rate must not depend on the
    // stage's time scale.
    timeCounter += stage().realDeltaTime();
    if (timeCounter < refreshTime)
        return;
    // Both counters restart as they are read: 30 frames in 0.5 seconds show 60. The early return
    // above guarantees a divisor of at least refreshTime.
    fpsTxt->setText(std::to_string(std::lrint(std::exchange(frameCounter, 0) / std::exchange(timeCounter, 0.0f))));
    memoryTxt->setText(std::to_string(heapMebibytes()));
}

} // namespace spotkick::devtools
