#pragma once

#include "core/OrderedMap.h"
#include "core/Signal.h"
#include "foundation/model/BaseInboxMessage.h"
#include "foundation/model/InboxFeed.h"

namespace spotkick::model {

using InboxMessages = OrderedMap<std::string, Polymorphic<BaseInboxMessage>>;

/// The player's messages and the game's news.
struct UserInboxState {
    /// Raised for a changed message as well.
    Signal<const BaseInboxMessage&> onMessageAdded;
    int newMsgCount = 0;
    InboxMessages messages;
    OrderedMap<std::string, InboxFeed> feeds;

    const BaseInboxMessage* getMessageById(std::string_view msgKey) const {
        const auto* message = messages.find(msgKey);
        return message ? message->get() : nullptr;
    }
};
BOOST_DESCRIBE_STRUCT(UserInboxState, (), (newMsgCount, messages, feeds))

} // namespace spotkick::model
