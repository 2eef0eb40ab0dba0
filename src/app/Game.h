#pragma once

#include "app/GameOptions.h"

#include <memory>

namespace spotkick {
struct Scene;
}

namespace spotkick::app {

/// Owns the stage and every service, so that a test can build a whole game and drop it. It needs no window.
class Game {
public:
    explicit Game(GameOptions options);
    ~Game();

    /// Signs in, loads and goes on to the first screen, over the frames that follow.
    void start();
    /// Opens a scene on canned data, with no server.
    void openScene(const Scene& scene);

private:
    struct Services;

    const GameOptions options;
    std::unique_ptr<Services> services;
};

} // namespace spotkick::app
