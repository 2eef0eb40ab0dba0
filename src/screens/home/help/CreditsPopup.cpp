/*
 * Builds the credits popup by its layout name and asks for other popups to be hidden, whatever
 * options the caller passes.
 */
#include "screens/home/help/CreditsPopup.h"

#include "engine/scene/Scene.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(CreditsPopup);
static const Scene scene{"Credits", CreditsPopup::open};

void CreditsPopup::open() {
    createPopup<CreditsPopup>("Credits").show({.animate = true});
}

void CreditsPopup::show(PopupOptions options) {
    BasePopup::show({.animate = options.animate, .hideOtherPopupus = true});
}

} // namespace spotkick::view
