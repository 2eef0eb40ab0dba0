/*
 * Turns a tap on an inbox message into its effect. callInboxMessageAction finds the concrete
 * message type and hands it to the matching action, which may call the server, the friend manager,
 * another screen or an outside page. The inbox is closed only by the actions that lead to the
 * friends screen or to a club.
 */
#include "screens/social/inbox/InboxActions.h"

#include "core/Log.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/model/DataProxy.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/ui/BaseScreen.h"
#include "online/ServerConnector.h"
#include "platform/links/ExternalLinks.h"
#include "screens/collection/rewards/ShowReward.h"
#include "screens/social/club/OpenClub.h"
#include "shell/FriendManager.h"

namespace spotkick::view {

using namespace model;

namespace {

// The inbox may not be open, since an action can also come from a banner.
void closeInbox() {
    if (BasePopup* inbox = BasePopup::getPopupByType(PopupType::Inbox))
        inbox->remove();
}

void acceptChallenge(const MatchChallengeInboxMessage& challenge) {
    net::backEnd().callRemoveInboxMessage(challenge.key);
    shell::FriendManager::enterFriendlyRoom(challenge.room, shell::FriendManager::Role::Guest);
}

void giveBack(const FriendGiftInboxMessage& gift) {
    if (DataProxy::userState().friendsState.giftSentIds.contains(gift.senderId))
        net::backEnd().callRemoveInboxMessage(gift.key);
    else
        AnalyticsManager::FriendGiftSent("inbox");
    shell::FriendManager::sendGift({.name = gift.senderName, .userId = gift.senderId, .userdb = gift.senderUserdb},
                                   gift.key);
}

void moderatorGiftOpen(bool success, const net::Reply& reply) {
    // A failed call or a reply without chests shows nothing.
    if (auto chests = reply.chests(); success && !chests.empty())
        showChests(std::move(chests));
}

// A claim neither removes the message nor closes the inbox here, and an action other than these
// two does nothing.
void followModerator(const ModeratorInboxMessage& message) {
    if (message.action == ModeratorAction::ClaimGift) {
        net::backEnd().callClaimModeratorGift(message.key, moderatorGiftOpen);
    } else if (message.action == ModeratorAction::ShowFriendList) {
        net::backEnd().callRemoveInboxMessage(message.key);
        openScreen(ScreenType::Friends);
        closeInbox();
    }
}

} // namespace

void callInboxMessageAction(const BaseInboxMessage& message) {
    // The first matching cast wins, so a type derived from another must be tested before it. A
    // message of the plain base type ends in the error branch.
    if (const auto* challenge = dynamic_cast<const MatchChallengeInboxMessage*>(&message)) {
        acceptChallenge(*challenge);
    } else if (const auto* gift = dynamic_cast<const FriendGiftInboxMessage*>(&message)) {
        giveBack(*gift);
    } else if (const auto* link = dynamic_cast<const LinkInboxMessage*>(&message)) {
        visitPage(link->url);
    } else if (const auto* word = dynamic_cast<const ModeratorInboxMessage*>(&message)) {
        followModerator(*word);
    } else if (const auto* club = dynamic_cast<const ClubInboxMessage*>(&message)) {
        openClub(club->clubId, {.animate = true, .hideOtherPopupus = true});
        closeInbox();
    } else {
        log::error("unknow InboxMessage Type: {}", static_cast<int>(message.type));
    }
}

void visitPage(const std::string& url) {
    // The prefix is compared with case, so an address that begins with HTTPS in capitals is
    // refused with a warning.
    if (url.starts_with("https://") || url.starts_with("http://"))
        platform::ExternalLinks::instance().open(url);
    else
        log::warning("The inbox opens only web addresses");
}

} // namespace spotkick::view
