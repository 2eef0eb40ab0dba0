/*
 * Declares the panel that InboxPopup fills anew for each item it opens.
 */
#pragma once

#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"
#include "foundation/model/InboxFeed.h"
#include "screens/social/inbox/InboxEntry.h"

namespace spotkick::view {

/// One news item in full.
class InboxFeedDetail : public InboxEntry {
public:
    void show(const model::InboxFeed& feed);

    // Public because InboxPopup connects it to return to the list.
    Child<Button> backBtn{this, "backBtn"};

private:
    Child<Button> actionBtn{this, "actionBtn"};
    Child<ScrollView> scroll{this, "scroll"};
};

} // namespace spotkick::view
