#include "screens/social/profile/UserNamePopup.h"

#include "engine/scene/Scene.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/model/DataProxy.h"
#include "online/ServerConnector.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(UserNamePopup);

static const Scene scene{"UserName", [] { openPopup(PopupType::UserName); }};

void UserNamePopup::show(PopupOptions) {
    BasePopup::show({.animate = true});
    nameInput->setText(model::ownTeam().name);
    changeBtn->onClick.connect(*this, &UserNamePopup::changeBtnHandler);
}

void UserNamePopup::changeBtnHandler() {
    if (!nameInput->isValid(CustomInputType::Name))
        return;
    if (model::TeamInfoData team = model::ownTeam(); nameInput->text() != team.name) {
        team.name = nameInput->text();
        AnalyticsManager::ButtonLog("player_name_changed", ButtonOn::Popup);
        net::backEnd().callUpdateTeamInfo(team);
    }
    remove();
}

} // namespace spotkick::view
