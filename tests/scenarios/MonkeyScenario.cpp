/*
 * Feeds the game random taps, drags, text and keys, with matches and server outages in between,
 * and requires a way back to the main screen after each round. At the end the balances on that
 * screen must equal the saved ones. Every choice is drawn from one seeded generator, so that a
 * seed can be asked for again. The match round and the search for controls share keepsPlaying,
 * which holds back the leave button while the match lasts.
 */
#include "engine/controls/Button.h"
#include "engine/controls/TextInput.h"
#include "engine/controls/Toggle.h"
#include "foundation/text/TextFormat.h"
#include "match/rules/Match.h"
#include "online/rooms/NetClientManager.h"
#include "tests/support/Scenario.h"

#include <cstdlib>

namespace spotkick::test {
namespace {

using namespace view;
using server::Account;

constexpr int kActionsInARound = 250;
constexpr int kMostActionsToGetHome = 3000;
constexpr std::string_view kWaysOut[] = {"closeBtn", "leaveBtn", "okBtn", "skipBtn", "continueBtn", "yesBtn"};
// Text that input handling easily trips over: markup, accented letters, emoji, a quote, format
// placeholders and a lone space.
constexpr const char* kWords[] = {"Rovers", "FC", "a@b.example", "<b>x</color>", "İıŞğ", "⚽🙂", "'; --",
                                  "%s{0}",  " "};
constexpr Key kKeys[] = {Key::Space, Key::Shift, Key::One, Key::Two, Key::Backspace, Key::Enter, Key::Left, Key::Up};

// A value that is not a number reads as 0, which for MONKEY_ACTIONS means that no round is played.
int fromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

/// Taps, drags and types at random. MONKEY_ACTIONS and MONKEY_SEED ask for a longer or another run.
class Monkey : public Scenario {
protected:
    void act() {
        settleTouches();
        // One draw decides the action: 70% use a control, 10% tap anywhere, 10% drag, 6% type and
        // 4% press a key. When no control is in reach, a draw below 0.7 falls through to the tap
        // anywhere.
        const float kind = random.value();
        const std::vector<Node*> controls = kind < 0.7f ? controlsInReach() : std::vector<Node*>();
        if (!controls.empty())
            use(*random.pick(controls));
        else if (kind < 0.8f)
            tapAt(anyPlace());
        else if (kind < 0.9f)
            drag(anyPlace(), anyPlace(), 0.1f);
        else if (kind < 0.96f)
            type(random.pick(kWords));
        else
            press(random.pick(kKeys));
        wait(random.chance(0.5f) ? 0 : random.range(0.0f, 0.4f));
    }

    /// Left to chance, it would hardly ever stay in a match until the result.
    void actThroughAMatch() {
        net::NetClientManager::instance().setupMatch(net::NetClientManager::MatchAccess::Public);
        waitUntil([] { return !isShown("lobbyPanel"); });
        if (!isShown("hud"))
            return; // The relay has not come back from an outage yet.
        // A random score lets wins, draws and losses all occur, and ten seconds bring the result
        // soon.
        game::Match::getCurrMatch()->teamAScore = random.range(0, 8);
        game::Match::getCurrMatch()->remainingTime = 10;
        keepsPlaying = true;
        while (isShown("hud"))
            act();
        // Has to be cleared again, because goHome counts leaveBtn among its ways out.
        keepsPlaying = false;
        wait(8);
    }

    /// Requests fail for a while, and what they log is on purpose.
    void actThroughAnOutage() {
        // Created before the server stops, so that it is there for the first request that fails.
        const LoggedErrors caused;
        server.stop();
        for (int action = 0; action < 10; ++action)
            act();
        server.start();
        settle();
        for (const std::string& line : caused.lines)
            allowError(line);
    }

    /// Takes a way out where one is offered, and anything else where none is.
    void goHome() {
        for (int action = 0; action < kMostActionsToGetHome; ++action) {
            settleTouches();
            // The main screen alone is not enough: a popup, or anything else that keeps the play
            // button from being touched, still counts as being away.
            if (BaseScreen::isCurrent(ScreenType::Main) && BasePopup::popups().empty() && canTouch("buttons/playBtn"))
                return;
            std::vector<Node*> exits = controlsInReach();
            std::erase_if(exits, [](const Node* node) { return std::ranges::count(kWaysOut, node->name) == 0; });
            // One try in ten ignores the exits, so that exits leading round in a circle cannot
            // hold it for good.
            if (exits.empty() || random.chance(0.1f))
                act();
            else
                tap(*random.pick(exits));
            wait(0.2f);
        }
        takePicture("monkey-is-stuck.png");
        FAIL() << "no way back to the main screen: see monkey-is-stuck.png";
    }

    const int actions = fromEnvironment("MONKEY_ACTIONS", 2000);
    Random random{static_cast<unsigned>(fromEnvironment("MONKEY_SEED", 1))};

private:
    void use(const Node& control) {
        // Asked before the tap, which may close the screen that holds this node.
        const bool takesText = control.get<TextInput>();
        tap(control);
        if (takesText)
            type(random.pick(kWords));
    }

    std::vector<Node*> controlsInReach() const {
        std::vector<Node*> controls;
        collectControls(stage().root(), controls);
        if (keepsPlaying)
            std::erase_if(controls, [](const Node* node) { return node->name == "leaveBtn"; });
        return controls;
    }

    // An inactive node hides its whole branch, while an active one that cannot be reached is still
    // searched for children that can.
    static void collectControls(Node& node, std::vector<Node*>& controls) {
        if (!node.activeSelf())
            return;
        if ((node.get<Button>() || node.get<Toggle>() || node.get<TextInput>()) && reaches(node))
            controls.push_back(&node);
        for (Node* child : node.children())
            collectControls(*child, controls);
    }

    // The origin is the middle of the screen: a design width of 1000 gives x from -500 to 500.
    Vec2 anyPlace() { return Vec2{random.range(-0.5f, 0.5f), random.range(-0.5f, 0.5f)} * kDesignSize; }

    bool keepsPlaying = false;
};

TEST_F(Monkey, BreaksNothingAlwaysFindsItsWayHomeAndEndsWithTheServersBalances) {
    startGame();
    // The default 2000 actions make eight rounds, 0 to 7, with matches in rounds 2 and 5 and
    // outages in 1 and 5. Actions during matches, outages and the way home are not counted.
    for (int round = 0; round * kActionsInARound < actions && !HasFailure(); ++round) {
        editPlayer([](Account account) {
            account.game().golds += 2000;
            account.game().diamonds += 200;
            account.team().fans += 100;
        });
        if (round % 3 == 2)
            actThroughAMatch();
        for (int action = 0; action < kActionsInARound; ++action)
            act();
        if (round % 4 == 1)
            actThroughAnOutage();
        goHome();
        passTime(random.range(60, 6 * 3600));
    }

    // Tried again until the two agree, since a late answer may still change a balance or open a
    // popup over it.
    waitUntil([this] {
        goHome();
        settle();
        const auto [golds, diamonds] = saved([](Account a) { return std::pair(a.game().golds, a.game().diamonds); });
        return textOf("goldsTxt") == ToFormatedDigit(golds) && textOf("diamondTxt") == ToFormatedDigit(diamonds);
    });
}

} // namespace
} // namespace spotkick::test
