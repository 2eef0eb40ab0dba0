#include "app/Game.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/LocalizationManager.h"

namespace spotkick::app {

/// Each may use those above it, from its constructor to its destructor.
struct Game::Services {
    explicit Services(const GameOptions& options) : stage(options.seed) {}
    ~Services() { stage.clear(); }

    Stage stage;
    LocalizationManager localization;
    model::DataProxy data;
};

Game::Game(GameOptions gameOptions) : options(std::move(gameOptions)), services(std::make_unique<Services>(options)) {}

Game::~Game() = default;

void Game::openScene(const Scene& scene) {
    LocalizationManager& localization = services->localization;
    localization.langBundle = readLangBundle();
    localization.setLocalizationList(gameLanguages());
    for (const LocalizationData& language : localization.localizationList())
        if (language.name == options.language)
            localization.changeLocalByTitle(language.title);
    scene.open();
}

} // namespace spotkick::app
