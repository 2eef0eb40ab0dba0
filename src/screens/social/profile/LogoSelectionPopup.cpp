/*
 * Offers the profile logos with the team's own one chosen, and sends the new choice to the back
 * end on save. The popup closes only on success, so after a failure the choice is still there to
 * save again.
 */
#include "screens/social/profile/LogoSelectionPopup.h"

#include "engine/scene/Scene.h"
#include "foundation/model/DataProxy.h"
#include "online/ServerConnector.h"

namespace spotkick::view {

constexpr int kLogoCount = 10;

SPOTKICK_COMPONENT(LogoSelectionPopup);

static const Scene scene{"LogoSelection", [] { openPopup(PopupType::LogoSelection); }};

void LogoSelectionPopup::show(PopupOptions) {
    isFullScreenPopup = true;
    BasePopup::show({.animate = true, .hideOtherPopupus = true});
    logoList->createLogoList(kLogoCount, model::ownTeam().userLogo);
    saveBtn->onClick.connect(*this, &LogoSelectionPopup::save);
}

void LogoSelectionPopup::save() {
    // A copy is edited, so this method leaves the local team's logo as it was.
    model::TeamInfoData team = model::ownTeam();
    team.userLogo = logoList->selected();
    net::backEnd().callUpdateTeamInfo(team, guard([this](bool success) {
                                          if (success)
                                              remove();
                                      }));
}

} // namespace spotkick::view
