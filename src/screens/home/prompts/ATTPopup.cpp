/*
 * Connects a single button, whose tap requests tracking authorization through the platform's
 * reports and then removes the popup; the player's answer is not read here.
 */
#include "screens/home/prompts/ATTPopup.h"

#include "engine/scene/Scene.h"
#include "platform/reports/Reports.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(ATTPopup);
static const Scene scene{"ATTPrompt", [] { openPopup(PopupType::ATTPrompt); }};

void ATTPopup::show(PopupOptions options) {
    BasePopup::show({.animate = options.animate});
    allowBtn->onClick.connect(*this, &ATTPopup::allowTracking);
}

void ATTPopup::allowTracking() {
    platform::Reports::instance().requestTrackingAuthorization();
    remove();
}

} // namespace spotkick::view
