#include "bench/Bench.h"
#include "bench/Frames.h"
#include "engine/draw/Texture.h"
#include "match/rules/Match.h"
#include "tests/support/Scenario.h"
#include "tests/support/ScriptedPlayer.h"

namespace spotkick::bench {
namespace {

using namespace view;

constexpr int kWarmUpMatches = 5;
constexpr int kMatches = 50;
constexpr int kStepsPerPicture = 600;
constexpr int kRestSeconds = 3600;

/// A long sitting in one window: matches against the real server, with a walk through the menus after each.
class Soak : public test::Scenario {
public:
    void TestBody() override {
        startGame();
        window.emplace(stage(), kBenchWindow);
        double warm = 0;
        for (int played = 1; played <= kMatches; ++played) {
            playMatch(played);
            visitMenus();
            if (played == kWarmUpMatches)
                warm = residentMegabytesAtRest();
        }
        report("soak-growth", residentMegabytesAtRest() - warm, "MB");
        report("soak-memory", residentMegabytes(), "MB");
    }

private:
    void step() override {
        Scenario::step();
        if (window && ++steps % kStepsPerPicture == 0)
            timeFrame(*window);
    }

    /// On the home screen, once the caches have let go of what it does not draw, as they do when a match ends, and
    /// after a frame that loads nothing, in which the game gives back what loading left over.
    double residentMegabytesAtRest() {
        openScreen(ScreenType::Main);
        settle();
        TextureRelease::ask();
        timeFrame(*window);
        timeFrame(*window);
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
            timeFrame(*window);
        }
        passTime(kRestSeconds);
        for (const PopupType popup : {PopupType::Shop, PopupType::Settings, PopupType::LevelProgress}) {
            openPopup(popup);
            settle();
            timeFrame(*window);
            BasePopup::removeAll();
        }
    }

    std::optional<Window> window;
    int steps = 0;
};

const Benchmark soak{"soak", [] { Soak().TestBody(); }};

} // namespace
} // namespace spotkick::bench
