#include "app/StartupManager.h"

#include "core/Files.h"
#include "core/JsonRecord.h"
#include "core/Log.h"
#include "core/Markup.h"
#include "engine/scene/Scene.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/config/UserSettings.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/LocalizationManager.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/AlertPopup.h"
#include "foundation/ui/LoadingScreen.h"
#include "foundation/ui/NotifBar.h"
#include "online/ServerConnector.h"
#include "online/backend/ServerAlerts.h"
#include "online/canned/CannedReplies.h"
#include "online/rooms/NetClientManager.h"
#include "platform/auth/AuthClient.h"
#include "platform/reports/Reports.h"
#include "platform/storage/ProfileFolder.h"
#include "shell/AdManager.h"
#include "shell/LevelManager.h"
#include "shell/LinkManager.h"
#include "shell/MissionEventManager.h"
#include "shell/ShopManager.h"
#include "tutorial/tours/TutorialSequenceManager.h"

namespace spotkick::app {

using namespace view;
using net::backEnd;

namespace {

constexpr float kMenusDelaySeconds = 1;

const Scene menusScene{"UIStarter", [] { StartupManager::instance().startMenus(); }, 3.5f};

/// The language that the environment asks for, such as "tr" for tr_TR.UTF-8.
std::string deviceLanguageCode() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(variable); locale && *locale)
            return std::string(locale, std::strcspn(locale, "_.-@"));
    return {};
}

Promise<> loginByDeviceIdPromise() {
    AnalyticsManager::StartupStep("login_device_id");
    if (backEnd().auth().isSignedIn() || backEnd().deviceId().empty())
        return Promise<>::resolved();
    return backEnd().callLoginByDeviceId(backEnd().deviceId());
}

Promise<> anonymousloginPromise() {
    AnalyticsManager::StartupStep("anonymous_login");
    return backEnd().auth().isSignedIn() ? Promise<>::resolved() : backEnd().anonymousLogin();
}

void loginComplete() {
    AnalyticsManager::StartupStep("login_complete");
    const std::string& uid = backEnd().auth().uid();
    log::info("StartupManager loginCompletePromise, userId {}", uid);
    platform::Reports::instance().crashReports.setMetadata("userId", uid);
    if (auto* loading = dynamic_cast<LoadingScreen*>(BaseScreen::currentScreen()))
        loading->infoTxt->setText(loading->infoTxt->text() + "\n u: " + uid);
}

Promise<> loadGameDataPromise() {
    AnalyticsManager::StartupStep("load_gamedata");
    return backEnd().callLoadGameData();
}

} // namespace

void StartupManager::start() {
    log::info("StartupManager Start");
    backEnd().init([this] { begin(); });
}

void StartupManager::startMenus() {
    mode = Mode::Menus;
    Config::instance().useMockData = true;
    after(*this, kMenusDelaySeconds, [this] { begin(); });
}

void StartupManager::prepareScene() {
    mode = Mode::Menus;
    Config::instance().useMockData = true;
    loadBundles()
        .then([this] {
            net::canned::loadGameData();
            startServices();
        })
        .otherwise([](const std::string& message) { log::error("StartupManager {}", message); });
}

void StartupManager::attControl() {
    if (UserSettings::instance().aTTShown())
        return;
    log::info("MainScreen attControl show");
    openPopup(PopupType::ATTPrompt);
    UserSettings::instance().saveATTShown(true);
}

void StartupManager::begin() {
    if (mode == Mode::Game)
        AnalyticsManager::StartupStep("begin");
    log::info("StartupManager begin");
    Config::instance().useUserIdLogin = false;
    openScreen(ScreenType::Loading);

    (Config::instance().useMockData ? Promise<>::resolved() : signIn())
        .then([this] { return loadBundles(); })
        .then(loadGameDataPromise)
        .then([this] { startupComplete(); })
        .otherwise([this](const std::string& message) { startupFailed(message); });
}

Promise<> StartupManager::signIn() {
    return loginAsAdmin()
        .then([this] { return loginAdminWithCustomUserId(); })
        .then(loginByDeviceIdPromise)
        .then(anonymousloginPromise)
        .then(loginComplete);
}

Promise<> StartupManager::loginAsAdmin() const {
    if (!Config::instance().useUserIdLogin)
        return Promise<>::resolved();
    if (customUserId.empty() || customUserDB.empty())
        return Promise<>::rejected("StartupManager customUserId or customUserDB can not be null!");
    return backEnd().adminLogin();
}

Promise<> StartupManager::loginAdminWithCustomUserId() const {
    if (!Config::instance().useUserIdLogin)
        return Promise<>::resolved();
    return backEnd().callAdminLoginByUserId(customUserId, customUserDB);
}

Promise<> StartupManager::loadBundles() {
    return loadAssetBundlePromise(LangBundle, &StartupManager::onLangBundleLoaded).then([this] {
        return loadAssetBundlePromise(AIBundle, &StartupManager::onAIBundleLoaded);
    });
}

Promise<> StartupManager::loadAssetBundlePromise(const std::string& name, BundleReader read) {
    AnalyticsManager::StartupStep("load_asset_" + name);
    log::info("StartupManager loadAssetBundlePromise bundleName: {}", name);
    if (_loadedAssetBundles.contains(name))
        return Promise<>::resolved();
    return backEnd().loadAssetBundle(name).then([this, name, read](const platform::AssetBundle& bundle) {
        if (!(this->*read)(bundle))
            return Promise<>::rejected("StartupManager the bundle cannot be read: " + name);
        _loadedAssetBundles.insert(name);
        return Promise<>::resolved();
    });
}

bool StartupManager::onLangBundleLoaded(const platform::AssetBundle& bundle) {
    AnalyticsManager::StartupStep("lang_bundle_loaded");
    log::info("StartupManager onLangBundleLoaded");
    std::vector<LocalizationData> languages = gameLanguages();
    spotkick::LangBundle tables;
    for (LocalizationData& language : languages) {
        const auto table = bundle.texts.find(language.name);
        if (table == bundle.texts.end() || !Json::accept(table->second))
            return false;
        tables[language.name] = table->second;
        language.feedbackLink = Config::instance().feedbackLinks[language.name];
    }
    LocalizationManager::instance().langBundle = std::move(tables);
    LocalizationManager::instance().setLocalizationList(std::move(languages));
    chooseLanguage();
    return true;
}

void StartupManager::chooseLanguage() const {
    LocalizationManager& localization = LocalizationManager::instance();
    const std::vector<LocalizationData>& languages = localization.localizationList();
    const auto asked = std::ranges::find(languages, options.language, &LocalizationData::name);
    if (asked != languages.end())
        return localization.changeLocalByTitle(asked->title);

    UserSettings& settings = UserSettings::instance();
    if (settings.sysLang().empty()) {
        const auto spoken = std::ranges::find_if(languages, [code = deviceLanguageCode() + '-'](const auto& language) {
            return language.cultureCode.starts_with(code);
        });
        settings.saveSysLang((spoken == languages.end() ? languages.front() : *spoken).systemLang);
    }
    localization.changeLocalBySystemLang(settings.sysLang());
}

bool StartupManager::onAIBundleLoaded(const platform::AssetBundle& bundle) {
    AnalyticsManager::StartupStep("ai_bundle_loaded");
    log::info("StartupManager onAIBundleLoaded");
    for (int level = 1; level <= Config::AISettingCount; ++level) {
        const auto text = bundle.texts.find(std::to_string(level));
        const Json tuning = text == bundle.texts.end() ? Json() : parseJson(text->second);
        if (!tuning.is_object() || !readJson(tuning, model::DataProxy::aiSettings()[level]))
            return false;
    }
    return true;
}

void StartupManager::startServices() {
    if (std::exchange(servicesStarted, true))
        return;
    backEnd().listenDBs();
    if (Config::instance().useMockData)
        net::canned::installLiveData();
    model::DataProxy::botNames() = model::BotNames(readFile(assetPath("catalogue/bot_names.txt")).value_or(""));
    UserSettings::instance().init();
    AnalyticsManager::instance().init(backEnd().deviceId());
    shell::LevelManager::instance().init();
    shell::ShopManager::instance().init();
    net::NetClientManager::instance().init();
    shell::LinkManager::instance().initListeners();
    NotifBar::instance().init();
    shell::AdManager::instance().init();
    shell::MissionEventManager::instance().init();
    if (mode == Mode::Game)
        tutorial::TutorialSequenceManager::init();
}

void StartupManager::startupComplete() {
    AnalyticsManager::StartupStep("complete");
    log::info("StartupManager startupComplete");
    startServices();
    // Otherwise the player would find, at the next start, that they are someone new.
    if (mode == Mode::Game)
        if (const auto why = platform::whyProfileCannotBeKept(options.profile)) {
            log::warning("StartupManager the profile {} cannot be kept: {}", options.profile, *why);
            AlertPopup& alert =
                showAlert(Translate("PROFILE_NOT_WRITABLE", escapeMarkup(options.profile), escapeMarkup(*why)));
            alert.onDestroyCallback = [this] { openFirstScreen(); };
            return;
        }
    openFirstScreen();
}

void StartupManager::openFirstScreen() const {
    if (mode == Mode::Game && !UserSettings::instance().tutorialPlayed())
        net::NetClientManager::instance().playTutorialMatch();
    else
        openScreen(ScreenType::Main);
    if (mode == Mode::Game)
        backEnd().requestSystemNotif();
}

void StartupManager::startupFailed(const std::string& message) {
    log::warning("StartupManager startupFailed message: {}", message);
    AnalyticsManager::StartupFail(message);
    // Advice to check the connection would only hide the real reason.
    if (net::isBanShown())
        return;

    const bool hasLanguage = !LocalizationManager::instance().langBundle.empty();
    AlertPopup& alert = showAlert(hasLanguage ? Translate("CHECK_CONNECTION") : "Please check your internet connection",
                                  AlertType::OKBtn, {});
    alert.closeBtn->setActive(false);
    // With no table, a key reads as itself.
    alert.okBtn->translate(hasLanguage ? "TRY_AGAIN" : "Try Again");
    if (!hasLanguage)
        alert.titleTxt->setText("INFO");
    alert.okBtn->onClick.connect(*this, [this] { mode == Mode::Game ? begin() : startMenus(); });
}

} // namespace spotkick::app
