#include "app/Game.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/sound/Mixer.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioEffects.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/config/ClientCache.h"
#include "foundation/config/UserSettings.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/LocalizationManager.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/NotifBar.h"
#include "foundation/ui/UiRoot.h"
#include "platform/links/ExternalLinks.h"
#include "platform/reports/Reports.h"
#include "shell/AdManager.h"
#include "shell/LevelManager.h"

namespace spotkick::app {

/// Each may use those above it, from its constructor to its destructor.
struct Game::Services {
    explicit Services(const GameOptions& options)
        : stage(options.seed),
          mixer(options.silent ? Mixer::Output::None : Mixer::Output::Device),
          reports(options.profile + "/reports"),
          links(options.silent ? platform::ExternalLinks::Browser::None : platform::ExternalLinks::Browser::System),
          config(options.settings),
          settings(options.profile) {}
    ~Services() { stage.clear(); }

    Stage stage;
    Mixer mixer;
    platform::Reports reports;
    platform::ExternalLinks links;
    Config config;
    UserSettings settings;
    LocalizationManager localization;
    model::DataProxy data;
    ClientCache cache;
    audio::AudioManager sounds;
    audio::AudioEffects effects;
    AnalyticsManager analytics;
    shell::LevelManager levels;
    shell::AdManager adverts;
};

Game::Game(GameOptions gameOptions) : options(std::move(gameOptions)), services(std::make_unique<Services>(options)) {
    stage().onFrame.connect([](float realDt) {
        Mixer::instance().step(realDt);
        model::DataProxy::clock().tick(stage().realTime());
    });
    services->links.onShared.connect([] { view::showNotice(Translate("COPIED")); });
    view::UiRoot::create();
}

Game::~Game() = default;

void Game::openScene(const Scene& scene) {
    LocalizationManager& localization = services->localization;
    localization.langBundle = readLangBundle();
    localization.setLocalizationList(gameLanguages());
    for (const LocalizationData& language : localization.localizationList())
        if (language.name == options.language)
            localization.changeLocalByTitle(language.title);
    services->settings.init();
    services->levels.init();
    services->adverts.init();
    scene.open();
}

} // namespace spotkick::app
