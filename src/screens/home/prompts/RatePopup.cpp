/*
 * Lets the player light a number of stars, and on closing uses that number to choose between the
 * store, the feedback link and simply asking later. Each of these outcomes saves the game time for
 * the next question before the popup is removed.
 */
#include "screens/home/prompts/RatePopup.h"

#include "core/Log.h"
#include "engine/scene/Scene.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioEffects.h"
#include "foundation/config/Config.h"
#include "foundation/config/UserSettings.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/LocalizationManager.h"
#include "platform/links/ExternalLinks.h"
#include "shell/Tours.h"

namespace spotkick::view {

constexpr int kPleasedStars = 4;
/// A minute of play that nobody reaches.
constexpr int kNeverAgain = 100000;

SPOTKICK_COMPONENT(RatePopup);
static const Scene scene{"Rate", [] { openPopup(PopupType::Rate); }};

void RatePopup::show(PopupOptions options) {
    BasePopup::show({.animate = options.animate, .hideOtherPopupus = true});
    // During a tour the popup leaves before its buttons are connected, and the time of the next
    // question stays unchanged.
    if (shell::Tours::isRunning())
        return remove();

    okBtn->onClick.connect([this] { closePopup(ClosedBy::Ok); });
    // Drops the handlers already on the button, so that closing goes through closePopup and the
    // next time is saved.
    closeBtn->onClick.clear();
    closeBtn->onClick.connect([this] { closePopup(ClosedBy::Close); });
    for (int index = 0; index < stars->childCount(); ++index)
        stars->child(index).get<Button>()->onClick.connect([this, index] { onStarSelected(index); });
}

// Tapping index 2 selects 3 stars: children 0 to 2 are lit and the rest go dark, so a lower choice
// can replace a higher one.
void RatePopup::onStarSelected(int index) {
    selectedStar = index + 1;
    for (int star = 0; star < stars->childCount(); ++star)
        stars->child(star).find("selected")->setActive(star < selectedStar);
    audio::effects().StarUp.play();
    log::info("RatePopup star: {}", selectedStar);
}

void RatePopup::closePopup(ClosedBy button) {
    UserSettings& settings = UserSettings::instance();
    platform::ExternalLinks& links = platform::ExternalLinks::instance();
    // A pleased rating counts whichever button closes the popup, while a lower one needs Ok. With
    // no star tapped, selectedStar is still -1 and the last branch applies.
    if (selectedStar >= kPleasedStars) {
        AnalyticsManager::RateStar(selectedStar);
        links.open(Config::instance().androidMarketURL);
        settings.saveNextRateTime(kNeverAgain);
    } else if (selectedStar > 0 && button == ClosedBy::Ok) {
        AnalyticsManager::RateStar(selectedStar);
        links.open(LocalizationManager::instance().currentLocal().feedbackLink);
        // Each low rating pushes the next question further out than the last did.
        settings.saveNextRateTime(settings.totalGameTime() + 2 * settings.nextRateTime());
    } else {
        settings.saveNextRateTime(settings.totalGameTime() + model::DataProxy::config().ratePopupGameTime);
    }
    remove();
}

} // namespace spotkick::view
