/*
 * Builds the invitation text with its link when the popup is shown, hands it to the platform's
 * share function on a tap, and then closes.
 */
#include "screens/social/friends/InvitePopup.h"

#include "engine/scene/Scene.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/text/Translate.h"
#include "platform/links/ExternalLinks.h"
#include "shell/LinkManager.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(InvitePopup);

static const Scene scene{"Invite", [] { openPopup(PopupType::Invite); }};

void InvitePopup::show(PopupOptions options) {
    // Other popups are hidden whatever the caller asked for; only the animation choice is passed
    // on.
    BasePopup::show({.animate = options.animate, .hideOtherPopupus = true});
    const std::string mailContent = Translate("INVITE_LINK_DESC") + "\n\n" + shell::LinkManager::createInviteLink();
    backBtn->onClick.connect([this] { remove(); });
    inviteBtn->onClick.connect([this, mailContent] {
        AnalyticsManager::ButtonLog("invite", ButtonOn::Popup);
        platform::ExternalLinks::instance().share(mailContent);
        remove();
    });
}

} // namespace spotkick::view
