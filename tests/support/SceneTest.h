#pragma once

#include "app/Game.h"
#include "core/TempFolder.h"
#include "engine/scene/Scene.h"
#include "tests/support/StageTest.h"

namespace spotkick::test {

/// The whole game on canned data and with no server, in a profile of its own.
class SceneTest : public DrivenTest {
protected:
    /// Starts the game afresh on a scene, and lets that settle.
    void open(std::string_view name, std::string language = "english", Vec2 window = kDesignSize) {
        const Scene* scene = Scene::named(name);
        if (!scene)
            throw std::runtime_error("no scene is named " + std::string(name));
        game.reset();
        game.emplace(app::GameOptions{.profile = profile.path(), .language = std::move(language)});
        stage().setWindowSize(window);
        game->openScene(*scene);
        wait(scene->settleSeconds);
    }

    TempFolder profile;
    std::optional<app::Game> game;
};

} // namespace spotkick::test
