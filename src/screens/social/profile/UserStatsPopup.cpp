/*
 * Shows the player's own team record in a popup that hides the others whatever the caller asks;
 * only the animation choice is passed on.
 */
#include "screens/social/profile/UserStatsPopup.h"

#include "engine/scene/Scene.h"
#include "foundation/model/DataProxy.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(UserStatsPopup);

static const Scene scene{"UserStats", [] { openPopup(PopupType::UserStats); }};

void UserStatsPopup::show(PopupOptions options) {
    BasePopup::show({.animate = options.animate, .hideOtherPopupus = true});
    statPanel->show(model::ownTeam().stats);
}

} // namespace spotkick::view
