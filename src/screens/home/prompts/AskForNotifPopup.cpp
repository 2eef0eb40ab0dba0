/*
 * Asks about notifications with a yes and a no button; both remove the popup, and yes first makes
 * the system request.
 */
#include "screens/home/prompts/AskForNotifPopup.h"

#include "engine/scene/Scene.h"
#include "foundation/audio/AudioEffects.h"
#include "foundation/config/UserSettings.h"
#include "online/ServerConnector.h"

namespace spotkick::view {

constexpr int kMinutesToNextQuestion = 25;

SPOTKICK_COMPONENT(AskForNotifPopup);
static const Scene scene{"AskForNotif", [] { openPopup(PopupType::AskForNotif); }};

void AskForNotifPopup::show(PopupOptions) {
    BasePopup::show({.animate = true});
    UserSettings& settings = UserSettings::instance();
    // Saved on showing, so the delay holds whatever the answer: shown at 100 minutes of play, the
    // next question is set for 125.
    settings.saveNextAskForNotif(settings.totalGameTime() + kMinutesToNextQuestion);
    yesBtn->onClick.connect([this] {
        net::backEnd().requestSystemNotif();
        remove();
    });
    noBtn->onClick.connect([this] { remove(); });
    audio::effects().Alert.play();
}

} // namespace spotkick::view
