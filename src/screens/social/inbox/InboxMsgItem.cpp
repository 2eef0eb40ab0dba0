/*
 * Fills a message row with texts, a picture and a button whose label and effect depend on the
 * message.
 */
#include "screens/social/inbox/InboxMsgItem.h"

#include "core/Describe.h"
#include "foundation/text/Translate.h"
#include "screens/social/inbox/InboxActions.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(InboxMsgItem);

void InboxMsgItem::show(const Polymorphic<model::BaseInboxMessage>& message) {
    const model::BaseInboxMessage& content = *message;
    // Matches only an object of exactly the base class, which gets a general text and no button;
    // derived messages go on below.
    if (typeid(content) == typeid(model::BaseInboxMessage)) {
        showTexts(Translate("MESSAGE_TITLE_MODERATOR"), Translate("MESSAGE_DESC_UNKNOWN"), content.sentTime);
        loadImage(content.imgURLName, enumName(model::InboxMessageType::Moderator));
        actionBtn->setActive(false);
        return;
    }
    showTexts(content.titleStr(), content.descStr(), content.sentTime);
    loadImage(content.imgURLName, enumName(content.type));
    const std::string label = content.actionLabel();
    actionBtn->setActive(!label.empty());
    actionBtn->txt->setText(ToUpper(label));
    actionBtn->onClick.clear();
    // Holds the message and not its index, which may mean another message after a refresh.
    actionBtn->onClick.connect([message] { callInboxMessageAction(*message); });
}

} // namespace spotkick::view
