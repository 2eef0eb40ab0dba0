/*
 * Puts the thumbnail of the stadium stadId on the card when the component starts. The scene loads
 * the panel on its own, with the stadium of the player's team.
 */
#include "screens/collection/rewards/ResourceRewardStadPanel.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Scene.h"
#include "foundation/model/DataProxy.h"
#include "foundation/ui/UiRoot.h"
#include "screens/collection/stadium/StadPopup.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(ResourceRewardStadPanel);

// stadId is assigned to the component that loadLayout returns, so the right picture depends on
// start() running after that.
static const Scene scene{"ResourceRewardStad", [] {
                             loadLayout<ResourceRewardStadPanel>("view/item/ResourceRewardStadPanel",
                                                                 *UiRoot::instance().overlayContainer)
                                 .stadId = model::ownTeam().stadId;
                         }};

void ResourceRewardStadPanel::start() {
    stadImg->setPicture(StadPopup::GetStadTexture(stadId, StadPicture::Thumbnail));
}

} // namespace spotkick::view
