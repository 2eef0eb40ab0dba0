/*
 * Prepares a room name and a message with its link on opening, and on a tap shares the message and
 * enters the room as host.
 */
#include "screens/social/friends/ChallengePopup.h"

#include "engine/scene/Scene.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/text/Translate.h"
#include "online/rooms/NetClientManager.h"
#include "platform/links/ExternalLinks.h"
#include "shell/FriendManager.h"
#include "shell/LinkManager.h"

namespace spotkick::view {

constexpr float kSecondsBeforeSharing = 0.2f;
constexpr float kSecondsBeforeEntering = 1;

SPOTKICK_COMPONENT(ChallengePopup);

static const Scene scene{"Challenge", [] { openPopup(PopupType::Challenge); }};

void ChallengePopup::show(PopupOptions options) {
    BasePopup::show({.animate = options.animate, .hideOtherPopupus = true});
    // The name is made once and kept, so that the link and the host lead to the same room.
    roomName = shell::FriendManager::newChallengeRoomName();
    mailContent = Translate("CHALLANGE_LINK_DESC") + "\n\n " + shell::LinkManager::createChallengeLink(roomName);
    backBtn->onClick.connect([this] { remove(); });
    shareBtn->onClick.connect([this] {
        AnalyticsManager::ButtonLog("share", ButtonOn::Popup);
        // Nothing here turns the button on again, so a second tap can't start a second routine.
        shareBtn->setInteractive(false);
        run(challengeStart());
    });
}

// Leaves the current connection first, shares after 0.2 s and enters 1 s later. It doesn't wait to
// learn whether the message was really sent.
Routine ChallengePopup::challengeStart() {
    net::NetClientManager::instance().clientDisconnect();
    co_await seconds(kSecondsBeforeSharing);
    platform::ExternalLinks::instance().share(mailContent);
    co_await seconds(kSecondsBeforeEntering);
    shell::FriendManager::enterFriendlyRoom(roomName, shell::FriendManager::Role::Host);
}

} // namespace spotkick::view
