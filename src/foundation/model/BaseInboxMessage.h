#pragma once

#include "core/Describe.h"
#include "core/Json.h"
#include "core/Polymorphic.h"

#include <string>

namespace spotkick::model {

BOOST_DEFINE_ENUM_CLASS(InboxMessageType, MatchChallenge, FriendGift, Link, Moderator, Club)
BOOST_DEFINE_ENUM_CLASS(ModeratorAction, None, ClaimGift, ShowFriendList)

/// A message in the player's inbox; `type` names its kind. Its three texts are translated rich text.
struct BaseInboxMessage {
    using Kinds = KindList<struct MatchChallengeInboxMessage, struct FriendGiftInboxMessage, struct LinkInboxMessage,
                           struct ModeratorInboxMessage, struct ClubInboxMessage>;

    explicit BaseInboxMessage(InboxMessageType type = {}) : type(type) {}
    virtual ~BaseInboxMessage() = default;

    InboxMessageType type;
    bool isNotif = false; ///< The notification bar announces it while it is fresh.
    bool isDisposable = false;
    std::string imgURLName;
    std::string param; ///< JSON text.
    int sentTime = 0;
    int lifeTime = 0;
    std::string key; ///< Its key in the inbox; not stored in the message.

    virtual std::string titleStr() const;
    virtual std::string descStr() const;
    virtual std::string actionLabel() const;
    /// Null when `param` is not JSON.
    Json paramObj() const;
};
BOOST_DESCRIBE_STRUCT(BaseInboxMessage, (), (type, isNotif, isDisposable, imgURLName, param, sentTime, lifeTime))

/// A friend waits in a private room.
struct MatchChallengeInboxMessage : BaseInboxMessage {
    MatchChallengeInboxMessage() : BaseInboxMessage(InboxMessageType::MatchChallenge) {}

    std::string room;
    std::string senderName;
    std::string senderId;

    std::string titleStr() const override;
    std::string descStr() const override;
    std::string actionLabel() const override;
};
BOOST_DESCRIBE_STRUCT(MatchChallengeInboxMessage, (BaseInboxMessage), (room, senderName, senderId))

/// A friend sent a gift.
struct FriendGiftInboxMessage : BaseInboxMessage {
    FriendGiftInboxMessage() : BaseInboxMessage(InboxMessageType::FriendGift) {}

    std::string senderName;
    std::string senderId;
    std::string senderUserdb;

    std::string titleStr() const override;
    std::string descStr() const override;
    std::string actionLabel() const override;
};
BOOST_DESCRIBE_STRUCT(FriendGiftInboxMessage, (BaseInboxMessage), (senderName, senderId, senderUserdb))

/// A page to visit.
struct LinkInboxMessage : BaseInboxMessage {
    LinkInboxMessage() : BaseInboxMessage(InboxMessageType::Link) {}

    std::string url;

    std::string titleStr() const override;
    std::string descStr() const override;
    std::string actionLabel() const override;
};
BOOST_DESCRIBE_STRUCT(LinkInboxMessage, (BaseInboxMessage), (url))

/// Word from the game's keepers; `title` and `desc` are keys or ready texts.
struct ModeratorInboxMessage : BaseInboxMessage {
    ModeratorInboxMessage() : BaseInboxMessage(InboxMessageType::Moderator) {}

    ModeratorAction action{};
    std::string title;
    std::string desc;

    std::string titleStr() const override;
    std::string descStr() const override;
    std::string actionLabel() const override;
};
BOOST_DESCRIBE_STRUCT(ModeratorInboxMessage, (BaseInboxMessage), (action, title, desc))

/// News about the player's place in a club; `title` and `desc` are keys.
struct ClubInboxMessage : BaseInboxMessage {
    ClubInboxMessage() : BaseInboxMessage(InboxMessageType::Club) {}

    std::string title;
    std::string desc;
    std::string clubName;
    std::string clubId;

    std::string titleStr() const override;
    std::string descStr() const override;
    std::string actionLabel() const override;
};
BOOST_DESCRIBE_STRUCT(ClubInboxMessage, (BaseInboxMessage), (title, desc, clubName, clubId))

} // namespace spotkick::model
