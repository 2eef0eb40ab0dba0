#include "app/Game.h"
#include "bench/Bench.h"
#include "bench/Frames.h"
#include "core/TempFolder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/ui/BaseScreen.h"
#include "screens/home/levels/LevelupPanel.h"

#include <fmt/core.h>

namespace spotkick::bench {
namespace {

using view::BaseScreen;

constexpr int kFrames = 11;

/// The worst figure so far, and the scene that gave it.
struct Slowest {
    double milliseconds = 0;
    std::string scene;

    void consider(double figure, const Scene& candidate) {
        if (figure > milliseconds)
            *this = {figure, candidate.name};
    }
};

void settle(const Scene& scene) {
    const double settled = stage().realTime() + scene.settleSeconds;
    while (stage().realTime() < settled)
        stage().step(1.0f / 60);
}

/// Each view is opened from the home screen of a fresh game, so that none of its own layouts or pictures is loaded.
void measureMenus() {
    const Scene& home = *Scene::named("Main");
    Slowest opening;
    Slowest frame;
    std::vector<double> floors;
    for (const Scene* scene : Scene::all()) {
        const TempFolder profile;
        app::Game game({.profile = profile.path()});
        Window window(stage(), kBenchWindow);
        game.openScene(home);
        settle(home);
        timeFrame(window);

        const Handle<BaseScreen> before = BaseScreen::currentScreen();
        const double toFirstFrame = millisecondsOf(scene->open) + timeFrame(window);
        const bool openedView = !before || !view::BasePopup::popups().empty() || view::LevelupPanel::showing();
        if (!openedView || BaseScreen::isCurrent(view::ScreenType::Match))
            continue;

        settle(*scene);
        std::vector<double> frames(kFrames);
        std::ranges::generate(frames, [&window] { return timeFrame(window); });
        opening.consider(toFirstFrame, *scene);
        frame.consider(percentile(frames, 0.5), *scene);
        floors.push_back(frameFloor(window, kFrames));
    }
    report("menus-open", opening.milliseconds, "ms");
    report("menus-frame", frame.milliseconds, "ms");
    report("menus-floor", percentile(floors, 0.5), "ms");
    fmt::print(stderr, "of {} views, {} opens slowest and {} draws slowest\n", floors.size(), opening.scene,
               frame.scene);
}

const Benchmark menus{"menus", measureMenus};

} // namespace
} // namespace spotkick::bench
