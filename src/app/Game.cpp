/*
 * Builds the game's services in a fixed order, connects their signals to what answers them, and
 * then begins either a normal run or a single scene. The constructor is where an event such as a
 * level-up or a shortfall of currency is given the panel or popup that opens for it. A normal run
 * goes through start, which also hands on a link, while openScene only prepares and opens the
 * scene it is given.
 */
#include "app/Game.h"

#include "app/StartupManager.h"
#include "devtools/console/Console.h"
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
#include "online/ServerConnector.h"
#include "online/rooms/NetClientManager.h"
#include "platform/links/ExternalLinks.h"
#include "platform/reports/Reports.h"
#include "screens/collection/rewards/ShowReward.h"
#include "screens/collection/shop/ResourceRequirePopup.h"
#include "screens/collection/shop/ShopCampaignPopup.h"
#include "screens/home/levels/LevelupPanel.h"
#include "screens/social/inbox/InboxActions.h"
#include "shell/AdManager.h"
#include "shell/LevelManager.h"
#include "shell/LinkManager.h"
#include "shell/MissionEventManager.h"
#include "shell/ShopManager.h"

namespace spotkick::app {

constexpr float kMasterVolume = 0.5f;

/// Each may use those above it, from its constructor to its destructor.
struct Game::Services {
    // A silent run gets a mixer with no output and links with no browser. The members are built in
    // the order of their declaration below, whatever the order written here.
    explicit Services(const GameOptions& options)
        : stage(options.seed),
          mixer(options.silent ? Mixer::Output::None : Mixer::Output::Device),
          reports(options.profile + "/reports"),
          links(options.silent ? platform::ExternalLinks::Browser::None : platform::ExternalLinks::Browser::System),
          config(options.settings),
          settings(options.profile),
          backEnd(options.profile),
          startup(options) {}
    // This body runs before any member is destroyed, so whatever the stage drops here can still
    // reach the services. The stage itself, declared first, is destroyed last.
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
    net::ServerConnector backEnd;
    net::NetClientManager netClient;
    shell::LevelManager levels;
    shell::ShopManager shop;
    shell::LinkManager deepLinks;
    shell::AdManager adverts;
    shell::MissionEventManager missions;
    StartupManager startup;
};

// The services are given the member and not the parameter, which has been moved from, so the class
// has to declare options ahead of services.
Game::Game(GameOptions gameOptions) : options(std::move(gameOptions)), services(std::make_unique<Services>(options)) {
    services->mixer.setMasterVolume(kMasterVolume);
    stage().onFrame.connect([](float realDt) {
        Mixer::instance().step(realDt);
        model::DataProxy::clock().tick(stage().realTime());
    });
    services->links.onShared.connect([] { view::showNotice(Translate("COPIED")); });
    services->backEnd.onMissionEvent.connect(
        [](model::MissionEventType type) { shell::MissionEventManager::checkEvent(type); });
    services->levels.onLevelUpToShow.connect(view::LevelupPanel::open);
    // The root has to exist before its shortfall signal is connected below.
    view::UiRoot::create();
    if (services->config.testMode)
        devtools::Console::open();

    view::NotifBar::instance().onInboxAction.connect(view::callInboxMessageAction);
    view::UiRoot::instance().onShortfall.connect(
        [](view::Currency currency, int missing) { view::ResourceRequirePopup::create().show(currency, missing); });
    services->shop.onChestsBought.connect([](const std::vector<model::Chest>& chests) { view::showChests(chests); });
    services->shop.onCampaignChosen.connect(view::showCampaign);
    services->deepLinks.onEmailRewarded.connect(view::showPrize);
}

// Defaulted here, where Services is a complete type, since the unique_ptr needs that to delete it.
Game::~Game() = default;

void Game::start() {
    services->startup.start();
    // The link is handed on only after startup has begun; an empty one means that none was given.
    if (!options.link.empty())
        services->links.receive(options.link);
}

void Game::openScene(const Scene& scene) {
    services->startup.prepareScene();
    scene.open();
}

} // namespace spotkick::app
