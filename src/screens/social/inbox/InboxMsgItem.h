#pragma once

#include "core/Polymorphic.h"
#include "foundation/model/BaseInboxMessage.h"
#include "foundation/widgets/CustomButton.h"
#include "screens/social/inbox/InboxEntry.h"

namespace spotkick::view {

/// A message in the inbox, with the button for its action.
class InboxMsgItem : public InboxEntry {
public:
    void show(const Polymorphic<model::BaseInboxMessage>& message);

private:
    Child<CustomButton> actionBtn{this, "actionBtn"};
};

} // namespace spotkick::view
