/*
 * Lets the player edit the team name, starting from the current one. A tap on the change button
 * checks the input, tidies it, and sends a changed copy of the team to the back end. The popup
 * then closes without waiting for the answer.
 */
#include "screens/social/profile/UserNamePopup.h"

#include "engine/scene/Scene.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/NameRule.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/AlertPopup.h"
#include "online/ServerConnector.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(UserNamePopup);

static const Scene scene{"UserName", [] { openPopup(PopupType::UserName); }};
static const Scene emojiScene{"UserNameEmoji", [] {
                                  model::DataProxy::gameState().teamInfo.name = "Ali🔥⚽😀";
                                  openPopup(PopupType::UserName);
                              }};

void UserNamePopup::show(PopupOptions) {
    BasePopup::show({.animate = true});
    nameInput->setText(model::ownTeam().name);
    changeBtn->onClick.connect(*this, &UserNamePopup::changeBtnHandler);
}

void UserNamePopup::changeBtnHandler() {
    if (!nameInput->isValid(CustomInputType::Name))
        return;
    model::TeamInfoData team = model::ownTeam();
    const std::string name = tidyName(nameInput->text());
    // Compared after tidying, and before the check for default names: a player who still has a
    // default name can confirm it and just close the popup, with no alert and no call.
    if (name == team.name)
        return remove();
    // New players and bots are given such names: the server lets a player keep one, not take one.
    if (looksLikeDefaultName(name)) {
        showAlert(Translate("NAME_RESERVED"));
        return;
    }
    team.name = name;
    AnalyticsManager::ButtonLog("player_name_changed", ButtonOn::Popup);
    net::backEnd().callUpdateTeamInfo(team);
    remove();
}

} // namespace spotkick::view
