/*
 * Fills a row for either a person in a list or someone who has sent an invitation. Both build the
 * same entry through entryOf() and differ in what a tap does: the first opens a menu beside the
 * row, the second the inviter's profile. The answers to an invitation go to the back end through
 * one call with a different Answer.
 */
#include "screens/social/friends/FriendScreenListItem.h"

#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/Translate.h"
#include "foundation/ui/NotifBar.h"
#include "online/ServerConnector.h"
#include "screens/social/friends/UserMenuPopover.h"
#include "screens/social/profile/OpenProfile.h"

namespace spotkick::view {

using model::Friend;

namespace {

using Answer = net::ServerConnector::Answer;

RankListItem::Entry entryOf(int index, const Friend& person, std::function<void()> onTap) {
    // The player can turn up in the list too; that row is marked and gets no tap handler.
    const bool isOwn = person.userId == model::ownTeam().userId;
    return {.index = index,
            .name = person.name,
            .points = person.fans,
            .logo = person.logo,
            .onTap = isOwn ? nullptr : std::move(onTap),
            .isOwn = isOwn};
}

void accept(const Friend& inviter) {
    AnalyticsManager::ButtonLog("friendInviteAccept");
    // The notice waits for a successful answer, and the name is copied so that it is still there
    // by then.
    net::backEnd().callAcceptFriend(inviter.userdb, inviter.userId, Answer::Accept,
                                    [name = inviter.name](bool success, const net::Reply&) {
                                        if (success)
                                            showNotice(Translate("FRIEND_ADDED", escapeMarkup(name)));
                                    });
}

void reject(const Friend& inviter) {
    AnalyticsManager::ButtonLog("friendInviteReject");
    // Sent without a handler, so the notice below appears at once, whatever the back end answers.
    net::backEnd().callAcceptFriend(inviter.userdb, inviter.userId, Answer::Reject);
    showNotice(Translate("FRIEND_INVITE_REJECTED", escapeMarkup(inviter.name)));
}

} // namespace

SPOTKICK_COMPONENT(FriendScreenListItem);

void FriendScreenListItem::showUser(int index, const Friend& person) {
    // Copies the person, as the tap comes long after this call, but uses the row itself as the
    // place for the menu.
    listItem->show(entryOf(index, person, [this, person] {
        AnalyticsManager::ButtonLog("friendMenu");
        BasePopover::create<UserMenuPopover>(PopoverType::UserMenu).showFor(person, node());
    }));
    onlineIcon->setActive(person.isOnline);
}

void FriendScreenListItem::showInvite(int index, const Friend& inviter) {
    listItem->show(entryOf(index, inviter, [inviter] {
        AnalyticsManager::ButtonLog("friendInviteProfile");
        openProfile(inviter.userId, inviter.userdb);
    }));
    // Removes the handlers of an inviter shown earlier in this row, who would otherwise be
    // answered as well.
    acceptInviteBtn->onClick.clear();
    acceptInviteBtn->onClick.connect([inviter] { accept(inviter); });
    rejectInviteBtn->onClick.clear();
    rejectInviteBtn->onClick.connect([inviter] { reject(inviter); });
}

} // namespace spotkick::view
