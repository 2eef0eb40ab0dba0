#pragma once

#include "app/GameOptions.h"

#include <optional>

namespace spotkick::app {

/// What the game was started with.
struct CommandLine {
    GameOptions game;
    int width = 1280;
    int height = 720;
    bool listScenes = false;
    std::string scene;
    std::string screenshot;
    /// Seconds from the opening of the scene to the screenshot, in place of the scene's own.
    std::optional<float> settleSeconds;

    /// When the program should not go on, prints the help or the usage and gives the exit code.
    std::optional<int> parse(int argc, const char* const* argv);
};

} // namespace spotkick::app
