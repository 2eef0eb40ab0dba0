#include "app/CommandLine.h"
#include "app/Game.h"
#include "core/Log.h"
#include "core/TempFolder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/window/Window.h"
#include "foundation/ui/BaseScreen.h"
#include "platform/reports/Reports.h"
#include "platform/storage/ProfileFolder.h"

#include <chrono>
#include <random>
#include <thread>

namespace spotkick::app {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;

Window::Options windowOptions(const CommandLine& command) {
    return {"Spotkick", command.width, command.height, !command.screenshot.empty(), findPicture("icon")};
}

int takeScreenshot(const CommandLine& command) {
    const Owner listener;
    bool failed = false;
    log::onLine().connect(listener, [&](log::Level level, std::string_view) { failed |= level == log::Level::Error; });

    Game game(command.game);
    Window window(stage(), windowOptions(command));
    const Scene& scene = *Scene::named(command.scene);
    game.openScene(scene);
    const double settled = stage().realTime() + command.settleSeconds.value_or(scene.settleSeconds);
    do
        stage().step(kFrameSeconds);
    while (stage().realTime() < settled);

    if (!window.saveScreenshot(command.screenshot))
        log::error("{} cannot be written", command.screenshot);
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

void runFrames(Window& window) {
    using Time = std::chrono::steady_clock;
    // A little under a frame, so that the display's own rhythm leads wherever it has one.
    constexpr std::chrono::duration<float> kShortestFrame(kFrameSeconds * 0.95f);
    Handle<view::BaseScreen> drawn;
    for (auto last = Time::now(); window.pollEvents();) {
        const auto start = Time::now();
        try {
            stage().step(std::chrono::duration<float>(start - std::exchange(last, start)).count());
            window.draw();
        } catch (const std::exception& error) {
            log::error("a frame was cut short: {}", error.what());
            platform::Reports::instance().crashReports.send(error.what());
        }
        window.present();
        if (view::BaseScreen* screen = view::BaseScreen::currentScreen(); screen && screen != drawn.get()) {
            drawn = screen;
            log::info("drew the first frame of {}", enumName(screen->screenType));
        }
        std::this_thread::sleep_for(kShortestFrame - (Time::now() - start));
    }
}

int play(CommandLine command) {
    command.game.seed = std::random_device()();
    command.game.silent = false;
    Game game(command.game);
    Window window(stage(), windowOptions(command));
    if (const Scene* scene = Scene::named(command.scene))
        game.openScene(*scene);
    else
        game.start();
    runFrames(window);
    return EXIT_SUCCESS;
}

int listScenes() {
    for (const Scene* scene : Scene::all())
        fmt::print("{}\n", scene->name);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace spotkick::app

int main(int argc, char** argv) {
    using namespace spotkick;
    app::CommandLine command;
    if (const auto exitCode = command.parse(argc, argv))
        return *exitCode;
    if (command.listScenes)
        return app::listScenes();

    if (command.game.settings.enableLogs)
        log::setPrintedLevel(log::Level::Info);

    // A scene plays on canned data, which has no business in the user's own profile.
    std::optional<TempFolder> scratch;
    if (command.game.profile.empty())
        command.game.profile = command.scene.empty() ? platform::defaultProfileFolder() : scratch.emplace().path();
    try {
        return command.screenshot.empty() ? app::play(command) : app::takeScreenshot(command);
    } catch (const Window::Unavailable& error) {
        fmt::print(stderr, "spotkick: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
