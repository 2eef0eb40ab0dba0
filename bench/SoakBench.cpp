#include "bench/Bench.h"
#include "bench/Frames.h"
#include "core/Log.h"
#include "engine/draw/Texture.h"
#include "match/rules/Match.h"
#include "tests/support/Scenario.h"
#include "tests/support/ScriptedPlayer.h"

#include <fmt/core.h>

#include <malloc.h>

#include <cstdlib>

namespace spotkick::bench {
namespace {

using namespace view;

constexpr int kWarmUpMatches = 5;
constexpr int kMatches = 50;
/// How many matches at each end of the soak are compared, by the median of each end.
constexpr int kMatchesCompared = 10;
constexpr int kStepsPerPicture = 600;
constexpr int kRestSeconds = 3600;
/// After a second at rest the heap holds the same from one match to the next; after two frames it swung by 5 to 8 MB.
constexpr int kRestFrames = 60;

double median(std::vector<double> samples) {
    return percentile(std::move(samples), 0.5);
}

/// What is held at rest after one match. The heap's bytes in use, software drawing's textures among them, are what
/// the game holds; the resident figure adds what the allocator and the drawing driver keep for later, and swings by
/// 30 MB from one rest to the next.
struct Rest {
    double resident;
    double heap;
};

/// A long sitting in one window: matches against the real server, with a walk through the menus after each. Every
/// frame is a step of the scenario, so the game's copy of the server's clock keeps to the server's. SOAK_MATCHES asks
/// for a longer sitting, and SOAK_SERIES for each match's figures on the standard error.
class Soak : public test::Scenario {
public:
    void TestBody() override {
        const char* matches = std::getenv("SOAK_MATCHES");
        const int total = std::max(matches ? std::atoi(matches) : kMatches, kWarmUpMatches + 2 * kMatchesCompared);
        const bool printsSeries = std::getenv("SOAK_SERIES") != nullptr;
        int refused = 0;
        const Owner listener;
        log::onLine().connect(listener, [&refused](log::Level, std::string_view line) {
            refused += line.starts_with("ServerConnector showErrorMsg");
        });
        startGame();
        window.emplace(stage(), kBenchWindow);
        std::vector<Rest> rests;
        for (int played = 1; played <= total; ++played) {
            playMatch(played);
            visitMenus();
            if (played <= kWarmUpMatches)
                continue;
            rests.push_back(restingFigures());
            if (printsSeries)
                fmt::print(stderr, "soak-series {} {:.1f} {:.1f}\n", played, rests.back().resident, rests.back().heap);
        }
        const auto growth = [&rests](double Rest::*figure) {
            std::vector<double> early;
            std::vector<double> late;
            for (int i = 0; i < kMatchesCompared; ++i) {
                early.push_back(rests[i].*figure);
                late.push_back(rests[rests.size() - 1 - i].*figure);
            }
            return median(late) - median(early);
        };
        report("soak-growth", growth(&Rest::heap), "MB");
        report("soak-resident-growth", growth(&Rest::resident), "MB");
        report("soak-memory", residentMegabytes(), "MB");
        report("soak-refused-calls", refused, "calls");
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
    Rest restingFigures() {
        openScreen(ScreenType::Main);
        settle();
        for (int frame = 0; frame < kRestFrames; ++frame)
            drawnStep();
        TextureRelease::ask();
        drawnStep();
        drawnStep();
        const struct mallinfo2 heap = mallinfo2();
        return {residentMegabytes(), static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024)};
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
