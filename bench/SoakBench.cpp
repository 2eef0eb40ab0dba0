#include "bench/Bench.h"
#include "bench/Frames.h"
#include "engine/draw/Texture.h"
#include "match/rules/Match.h"
#include "tests/support/Scenario.h"
#include "tests/support/ScriptedPlayer.h"

#include <fmt/core.h>

#include <cstdlib>

namespace spotkick::bench {
namespace {

using namespace view;

constexpr int kWarmUpMatches = 5;
constexpr int kMatches = 50;
constexpr int kStepsPerPicture = 600;
constexpr int kRestSeconds = 3600;

/// A long sitting in one window: matches against the real server, with a walk through the menus after each. Every
/// frame is a step of the scenario, so the game's copy of the server's clock keeps to the server's. SOAK_MATCHES asks
/// for a longer sitting, and SOAK_SERIES for each match's figure on the standard error.
class Soak : public test::Scenario {
public:
    void TestBody() override {
        const char* matches = std::getenv("SOAK_MATCHES");
        const int total = matches ? std::atoi(matches) : kMatches;
        const bool printsSeries = std::getenv("SOAK_SERIES") != nullptr;
        startGame();
        window.emplace(stage(), kBenchWindow);
        double warm = 0;
        for (int played = 1; played <= total; ++played) {
            playMatch(played);
            visitMenus();
            if (played == kWarmUpMatches)
                warm = residentMegabytesAtRest();
            else if (printsSeries)
                fmt::print(stderr, "soak-series {} {:.1f}\n", played, residentMegabytesAtRest());
        }
        report("soak-growth", residentMegabytesAtRest() - warm, "MB");
        report("soak-memory", residentMegabytes(), "MB");
    }

private:
    void step() override {
        Scenario::step();
        if (window && ++steps % kStepsPerPicture == 0)
            drawFrame(*window);
    }

    void drawnStep() {
        step();
        drawFrame(*window);
    }

    /// On the home screen, once the caches have let go of what it does not draw, as they do when a match ends, and
    /// after a frame that loads nothing, in which the game gives back what loading left over.
    double residentMegabytesAtRest() {
        openScreen(ScreenType::Main);
        settle();
        TextureRelease::ask();
        drawnStep();
        drawnStep();
        return residentMegabytes();
    }

    void playMatch(int seed) {
        openScreen(ScreenType::Season);
        settle();
        BasePopup::removeAll();
        tap("Season/startBtn");
        waitUntil([] { return game::Match::getCurrMatch() && game::Match::getCurrMatch()->isPlaying(); });
        BaseScreen::currentScreen()->node().add<test::ScriptedPlayer>(seed);
        waitFor("resultPanel/leaveBtn", 600);
        wait(2);
        if (isShown("levelupPanel"))
            tap("levelupPanel/skipBtn");
    }

    void visitMenus() {
        for (const ScreenType screen : {ScreenType::Team, ScreenType::Events, ScreenType::Friends, ScreenType::Main}) {
            openScreen(screen);
            drawnStep();
        }
        passTime(kRestSeconds);
        for (const PopupType popup : {PopupType::Shop, PopupType::Settings, PopupType::LevelProgress}) {
            openPopup(popup);
            settle();
            drawFrame(*window);
            BasePopup::removeAll();
        }
    }

    std::optional<Window> window;
    int steps = 0;
};

const Benchmark soak{"soak", [] { Soak().TestBody(); }};

} // namespace
} // namespace spotkick::bench
