/*
 * Declares the inbox as the delegate of its message list and its news list, which share one pair
 * of row callbacks told apart by list id.
 */
#pragma once

#include "engine/controls/Toggle.h"
#include "foundation/model/UserInboxState.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/widgets/ItemList.h"
#include "screens/social/inbox/InboxFeedDetail.h"

namespace spotkick::view {

/// The player's messages and the game's news, newest first.
class InboxPopup : public BasePopup, private IItemListRecycleHandler {
public:
    void show(PopupOptions options) override;

private:
    // The tab's handler keeps references to the panel and the list, so both must outlive it.
    void connectTab(Toggle& tab, Node& panel, ItemList& list);
    void updateVisual();
    void read(const model::InboxFeed& feed);

    int getListItemCount(int listId) override;
    Node& getListItem(int listId, int index, Node* itemWillUpdate) override;

    Child<Toggle> messagesTab{this, "messagesTab"};
    Child<Toggle> feedTab{this, "feedTab"};
    Child<ItemList> msgList{this, "msgList"};
    Child<ItemList> feedList{this, "feedList"};
    Child<> messagesPanel{this, "messagesPanel"};
    Child<> feedsPanel{this, "feedsPanel"};
    Child<> noMessage{this, "messagesPanel/noMessage"};
    Child<> loading{this, "feedsPanel/loading"};
    Child<InboxFeedDetail> detailPanel{this, "detailPanel"};

    // Both vectors are copies in display order. updateVisual replaces them, so a row's index must
    // not be kept beyond the next update.
    std::vector<Polymorphic<model::BaseInboxMessage>> messages;
    std::vector<model::InboxFeed> feeds;
};

} // namespace spotkick::view
