#pragma once

#include "foundation/text/TimeFormat.h"
#include "server/accounts/Account.h"

namespace spotkick::server {

struct Reply;

/// A message that the game announces on arrival, and that goes by itself after `lifeTime` seconds.
template <class Message>
Message noticeOf(int lifeTime = 7 * kSecondsPerDay) {
    Message message;
    message.isNotif = true;
    message.isDisposable = true;
    message.lifeTime = lifeTime;
    return message;
}

/// Puts a message into the player's inbox as unread, in place of one with the same key.
void deliver(Account account, const std::string& key, Polymorphic<model::BaseInboxMessage> message);

void removeMessage(Account account, const std::string& key);

/// Removes the messages that have outlived their `lifeTime`.
void expireMessages(Account account);

/// Leaves the welcome gift in a new player's inbox.
void welcome(Account account);

Reply inboxCheck(Call& call);
Reply removeInboxMessage(Call& call);
Reply claimModeratorGift(Call& call);

/// The news, in the caller's language.
Reply inboxFeed(Call& call);

} // namespace spotkick::server
