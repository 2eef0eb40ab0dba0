#pragma once

#include "app/GameOptions.h"
#include "core/Owner.h"
#include "core/Promise.h"
#include "core/Service.h"

#include <set>

namespace spotkick::platform {
struct AssetBundle;
}

namespace spotkick::app {

/// Brings the game from a cold start to its first screen: sign-in, languages, bot tunings, game data, services.
class StartupManager : public Service<StartupManager>, private Owner {
public:
    static constexpr const char* LangBundle = "langbundle";
    static constexpr const char* AIBundle = "aibundle";

    explicit StartupManager(const GameOptions& options) : options(options) {}

    /// Whom an administrator signs in as.
    std::string customUserId;
    std::string customUserDB;

    void start();
    /// The menus alone, on canned data: no sign-in, no tutorial and no tours.
    void startMenus();
    /// Has the canned player loaded and the menus' services running when it returns, and opens no screen.
    void prepareScene();
    /// Shows the tracking prompt, once in a profile's life.
    static void attControl();

private:
    enum class Mode { Game, Menus };
    /// False when the bundle lacks something or is unreadable.
    using BundleReader = bool (StartupManager::*)(const platform::AssetBundle&);

    void begin();
    Promise<> signIn();
    Promise<> loginAsAdmin() const;
    Promise<> loginAdminWithCustomUserId() const;
    Promise<> loadBundles();
    Promise<> loadAssetBundlePromise(const std::string& name, BundleReader read);
    bool onLangBundleLoaded(const platform::AssetBundle& bundle);
    bool onAIBundleLoaded(const platform::AssetBundle& bundle);
    void chooseLanguage() const;
    /// Once: a scene that is opened starts them, and so does the menu starter when its data is in.
    void startServices();
    void startupComplete();
    /// The tutorial for a new player, else the main screen.
    void openFirstScreen() const;
    void startupFailed(const std::string& message);

    const GameOptions& options;
    Mode mode = Mode::Game;
    std::set<std::string> _loadedAssetBundles;
    bool servicesStarted = false;
};

} // namespace spotkick::app
