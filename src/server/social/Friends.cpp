/*
 * Manages friendships, gifts between friends and challenges to friendly matches. Accounts are
 * passed by value but act as handles, so a change made through a copy reaches the player's stored
 * state. A friendship is kept on both sides: each player's list holds a card of the other, and
 * adding or removing a friend edits both lists. Invitations wait with the invited player until
 * they are accepted or declined. Gifts, challenges and news of friends reach the other player
 * through the inbox, under keys that later code can use to find the message again.
 */
#include "server/social/Friends.h"

#include "server/accounts/CatchUp.h"
#include "server/accounts/ChestReply.h"
#include "server/functions/Call.h"
#include "server/social/Inbox.h"
#include "server/social/Profiles.h"

namespace spotkick::server {

using namespace model;

namespace {

constexpr int kChallengeLifeSeconds = 10 * kSecondsPerMinute;

// One sender has at most one message of each kind in an inbox.
std::string giftKey(const Account& sender) {
    return "gift-" + sender.uid();
}

std::string challengeKey(const Account& sender) {
    return "challenge-" + sender.uid();
}

// The key is fixed for each kind of news, not for each sender.
void pointToFriendList(Account account, const std::string& key, const char* title, const char* desc) {
    auto message = noticeOf<ModeratorInboxMessage>();
    message.action = ModeratorAction::ShowFriendList;
    message.title = title;
    message.desc = desc;
    deliver(account, key, message);
}

// The card is a snapshot, so later changes to the team show up only when the card is made again,
// as updateFriends() does.
Friend cardOf(Account account) {
    const TeamInfoData& team = account.team();
    return {
        .name = team.name, .userId = account.uid(), .userdb = team.userdb, .logo = team.userLogo, .fans = team.fans};
}

Account otherPlayer(Call& call) {
    return {call, call.id("fid")};
}

// Both lists are checked before either is changed, so a friendship is never entered on one side
// alone.
void requireRoomForAFriend(Account me, Account other) {
    if (me.friends().friends.size() >= kMaxFriends)
        throw Refusal{refuseWith(ServerResponseCodes::MyFriendListFull)};
    if (other.friends().friends.size() >= kMaxFriends)
        throw Refusal{refuseWith(ServerResponseCodes::OtherFriendListFull)};
}

void befriend(Account me, Account inviter) {
    requireRoomForAFriend(me, inviter);
    // Needed when invite() accepts a waiting invitation; acceptFriend() has already removed it,
    // and erasing it again does nothing.
    me.friends().invites.erase(inviter.uid());
    me.friends().friends[inviter.uid()] = cardOf(inviter);
    inviter.friends().friends[me.uid()] = cardOf(me);
    // Only the inviter is told, since the other player has just made the request.
    pointToFriendList(inviter, "new-friend", "MESSAGE_TITLE_NEW_FRIEND", "MESSAGE_DESC_NEW_FRIEND");
}

void leaveInvitation(Account me, Account other) {
    // Room is checked already at this point, and befriend() checks it again because either list
    // may fill up while the invitation waits.
    requireRoomForAFriend(me, other);
    auto& invites = other.friends().invites;
    if (invites.size() >= kMaxInvites)
        throw Refusal{refuseWith(ServerResponseCodes::OtherInviteListFull)};
    invites[me.uid()] = cardOf(me);
    pointToFriendList(other, "friend-invite", "MESSAGE_TITLE_FRIEND_INVITE", "MESSAGE_DESC_FRIEND_INVITE");
}

/// Inviting someone whose own invitation is waiting accepts it. A repeated invitation changes nothing.
Reply invite(Account me, Account other) {
    if (other.uid() == me.uid())
        return refuse("nobody can invite themselves");

    if (me.friends().invites.contains(other.uid()))
        befriend(me, other);
    else if (!me.friends().isFriend(other.uid()) && !other.friends().invites.contains(me.uid()))
        leaveInvitation(me, other);
    // The card is returned in each case that was not refused, so the reply does not tell an
    // invitation from a new friendship.
    return succeed().with("friend", toDocumentText(cardOf(other)));
}

// Clears one side, so removeFriend() calls it once for each player. The record of gifts sent
// stays, so ending and renewing a friendship allows no second gift within the same period.
void forgetFriend(Account account, const Account& former) {
    account.friends().friends.erase(former.uid());
    removeMessage(account, giftKey(former));
    removeMessage(account, challengeKey(former));
}

} // namespace

// The two periods run independently. A new one starts at the present moment, not where the old one
// ended: with a length of 100, a period begun at 0 and renewed at 250 runs until 350.
void renewGiftPeriods(Account account) {
    const ClientConfig& config = account.catalogue().config;
    const int now = account.call().now();
    UserFriendsState& state = account.friends();
    if (now - state.giftSentStartTime >= config.friendSentGiftResetTime) {
        state.giftSentStartTime = now;
        state.giftSentIds.clear();
    }
    if (now - state.giftRewardStartTime >= config.friendRewardResetTime) {
        state.giftRewardStartTime = now;
        state.giftReceivedCount = 0;
    }
    // By now both start times are current, so these catch-ups fall at the ends of the running
    // periods.
    scheduleCatchUp(account, state.giftSentStartTime + config.friendSentGiftResetTime);
    scheduleCatchUp(account, state.giftRewardStartTime + config.friendRewardResetTime);
}

Reply updateFriends(Call& call) {
    UserFriendsState& state = call.account().friends();
    // The card is a reference into the friend list, so the assignment replaces the stored one.
    for (auto& [uid, card] : state.friends)
        card = cardOf(call.accountOf(uid));
    return succeed();
}

Reply inviteFriend(Call& call) {
    return invite(call.account(), otherPlayer(call));
}

Reply inviteFriendByShortId(Call& call) {
    return invite(call.account(), accountOfShortId(call));
}

Reply acceptFriend(Call& call) {
    Account me = call.account();
    Account inviter = otherPlayer(call);
    const bool accepts = call.flag("accept");
    // Erasing returns the number removed, so this both checks for the invitation and takes it
    // away. Declining needs nothing more.
    if (!me.friends().invites.erase(inviter.uid()))
        return refuse("no such invitation");

    if (accepts)
        befriend(me, inviter);
    return succeed();
}

Reply removeFriend(Call& call) {
    Account me = call.account();
    Account other = otherPlayer(call);
    if (!me.friends().isFriend(other.uid()))
        return refuse("not a friend");

    forgetFriend(me, other);
    forgetFriend(other, me);
    return succeed();
}

Reply sendFriendGift(Call& call) {
    Account me = call.account();
    Account other = otherPlayer(call);
    // The receiver's period must be renewed before the gift is counted; otherwise the gift would
    // join an expired count and be wiped at the next renewal.
    renewGiftPeriods(other);
    if (!me.friends().isFriend(other.uid()) || me.friends().giftSentIds.contains(other.uid()))
        return refuse("no gift can be sent");

    me.friends().giftSentIds[other.uid()] = true;
    // A gift sent in answer to one received clears that message from the sender's inbox, provided
    // that the key belongs to a gift from this same friend.
    if (call.has("msgKey") && call.id("msgKey") == giftKey(other))
        removeMessage(me, giftKey(other));

    // The count is what claimFriendGift() uses; the message just tells the friend about the gift.
    ++other.friends().giftReceivedCount;
    auto message = noticeOf<FriendGiftInboxMessage>();
    message.senderName = me.team().name;
    message.senderId = me.uid();
    message.senderUserdb = me.team().userdb;
    deliver(other, giftKey(me), message);
    return succeed();
}

Reply claimFriendGift(Call& call) {
    Account account = call.account();
    UserFriendsState& state = account.friends();
    const FriendGiftData* reached = nullptr;
    // The last tier that is met wins, so the tiers must be listed in rising order. With tiers of
    // 3, 6 and 10, seven gifts reach the second.
    for (const FriendGiftData& tier : account.catalogue().friendGiftRewards)
        if (state.giftReceivedCount >= tier.requiresGiftAmount)
            reached = &tier;
    if (!reached)
        return refuse("not enough gifts");

    // Gifts beyond the tier are not carried over: seven gifts spent on a tier of 6 leave 0.
    // Claiming also starts a new collecting period.
    state.giftReceivedCount = 0;
    state.giftRewardStartTime = call.now();
    return replyWith(account.openChest(reached->chestId));
}

Reply friendMatchChallenge(Call& call) {
    Account me = call.account();
    Account other = otherPlayer(call);
    const std::string& room = call.id("roomName");
    // Two players without a club have equal, empty ids, so the id must also be present.
    const bool isClubmate = !me.game().clubId.empty() && me.game().clubId == other.game().clubId;
    // Callers are ruled out by name, because they would otherwise pass as their own clubmates.
    if (other.uid() == me.uid() || !(isClubmate || me.friends().isFriend(other.uid())))
        return refuse("neither a friend nor a clubmate");
    if (!room.starts_with("rn" + me.uid()))
        return refuse("not the caller's room");

    // A repeated challenge to the same room does not list the player twice.
    auto& invited = call.store().edit<std::vector<std::string>>(challengeRoomPath(room));
    if (std::ranges::find(invited, other.uid()) == invited.end())
        invited.push_back(other.uid());

    auto message = noticeOf<MatchChallengeInboxMessage>(kChallengeLifeSeconds);
    message.room = room;
    message.senderName = me.team().name;
    message.senderId = me.uid();
    deliver(other, challengeKey(me), message);
    return succeed();
}

} // namespace spotkick::server
