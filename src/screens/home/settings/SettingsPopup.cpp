/*
 * Shows the player's settings and passes each change on as it is made: the switches save to
 * UserSettings, and the buttons open links, the support mail, the tutorial match or the language
 * list. The texts are filled in once by show, so after a change of language the popup stores the
 * choice and is replaced by a new one.
 */
#include "screens/home/settings/SettingsPopup.h"

#include "engine/scene/Scene.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/config/Config.h"
#include "foundation/config/UserSettings.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/LocalizationManager.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/NotifBar.h"
#include "online/ServerConnector.h"
#include "online/rooms/NetClientManager.h"
#include "platform/links/ExternalLinks.h"

namespace spotkick::view {

using platform::ExternalLinks;

SPOTKICK_COMPONENT(SettingsPopup);
static const Scene scene{"Settings", [] { openPopup(PopupType::Settings); }};

void SettingsPopup::show(PopupOptions options) {
    BasePopup::show({.animate = options.animate, .hideOtherPopupus = true});
    LocalizationManager& localization = LocalizationManager::instance();
    const Config& config = Config::instance();
    langBtn->txt->setText(ToUpper(localization.currentLocal().title));
    versionTxt->setText("v: " + config.GameVersion + "\n b: " + std::to_string(config.GameBuild) +
                        "\n uid: " + model::ownTeam().userId);
    serverSearchTxt->setText(Translate("SERVER") + ": " + net::NetClientManager::instance().bestRegion);
    connectSwitches();
    connectButtons();
    // The language is changed elsewhere, through LocalizationManager, so the popup listens for the
    // change instead of waiting for an answer from the language list.
    localization.onLocalChanged.connect(*this, &SettingsPopup::onLangChanged);
}

void SettingsPopup::connectSwitches() {
    UserSettings& settings = UserSettings::instance();
    // The saved values go in before the handlers are connected below, so that setting them cannot
    // cause a save.
    musicBtn->setOn(settings.musicOn());
    sfxBtn->setOn(settings.soundOn());
    notifBtn->setOn(settings.notifOn());
    // Each handler names just the setting it changes. It refers to the shared UserSettings object
    // rather than to the local variable, so it can outlive this method.
    musicBtn->onValueChanged.connect([&settings](bool on) { settings.saveSettings({.music = on}); });
    sfxBtn->onValueChanged.connect([&settings](bool on) { settings.saveSettings({.sound = on}); });
    notifBtn->onValueChanged.connect([&settings](bool on) { settings.saveSettings({.notif = on}); });
}

namespace {

/// Whether a browser opens cannot be told from here, so the player is also shown where the link leads.
void openWithAddress(const std::string& url) {
    ExternalLinks::instance().open(url);
    showNotice(Translate("LINK_FALLBACK", url));
}

} // namespace

void SettingsPopup::connectButtons() {
    privacyBtn->onClick.connect([] { openWithAddress(Config::instance().privacyPolicyURL); });
    // The link is read at the tap, so it belongs to the language current at that moment.
    feedbackBtn->onClick.connect([] { openWithAddress(LocalizationManager::instance().currentLocal().feedbackLink); });
    tutorialResetBtn->onClick.connect([this] {
        AnalyticsManager::ButtonLog("tutorial_again", ButtonOn::Popup);
        net::NetClientManager::instance().playTutorialMatch();
        remove();
    });
    supportBtn->onClick.connect([] {
        AnalyticsManager::ButtonLog("support", ButtonOn::Popup);
        AnalyticsManager::setPlayerProperties();
        net::backEnd().openSupportMail();
        // The support address is shown as well, for a player whose device opens no mail program.
        showNotice(Translate("MAIL_FALLBACK", Config::instance().supportMail));
    });
    langBtn->onClick.connect([] {
        AnalyticsManager::ButtonLog("language", ButtonOn::Popup);
        openPopup(PopupType::Lang);
    });
}

// Nothing here redraws the texts in place, hence the second popup, whose show reads them in the
// new language. The choice is saved first, and this popup removes itself last.
void SettingsPopup::onLangChanged() {
    UserSettings::instance().saveSysLang(LocalizationManager::instance().currentLocal().systemLang);
    openPopup(PopupType::Settings);
    remove();
}

} // namespace spotkick::view
