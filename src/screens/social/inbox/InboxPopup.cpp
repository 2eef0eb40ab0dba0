/*
 * Lists messages and news on two tabs and opens a news item in a detail panel that takes the place
 * of the news list. updateVisual rebuilds both vectors from the shared inbox state, at the end of
 * show and after each saved game state, and the lists build their rows from those vectors by
 * index. The server requests that show starts are not waited for, so the popup first appears with
 * what the state already holds.
 */
#include "screens/social/inbox/InboxPopup.h"

#include "engine/scene/Scene.h"
#include "foundation/model/DataProxy.h"
#include "online/ServerConnector.h"
#include "screens/social/inbox/InboxFeedItem.h"
#include "screens/social/inbox/InboxMsgItem.h"

namespace spotkick::view {

using namespace model;

namespace {

enum ListId { kMessageList, kFeedList };

// Entries with the same time keep the map's order. Times 100, 300 and 200 come out as 300, 200,
// 100.
template <class Map, class Entry, class SentTime>
void listNewestFirst(const Map& map, std::vector<Entry>& list, SentTime sentTime) {
    list.clear();
    for (const auto& [key, entry] : map)
        list.push_back(entry);
    std::ranges::stable_sort(list, std::greater{}, sentTime);
}

BasePopup& openNews() {
    BasePopup& popup = openPopup(PopupType::Inbox);
    popup.node().find("feedTab")->get<Toggle>()->setOn(true);
    return popup;
}

const Scene scene{"Inbox", [] { openPopup(PopupType::Inbox); }};
const Scene emptyScene{"InboxEmpty", [] {
                           DataProxy::userState().inboxState = {};
                           openPopup(PopupType::Inbox);
                       }};
const Scene newsScene{"InboxNews", openNews};
const Scene detailScene{"InboxNewsDetail",
                        [] {
                            BasePopup& popup = openNews();
                            popup.after(1, [&popup] { popup.node().find("readBtn")->get<Button>()->click(); });
                        },
                        2};

} // namespace

SPOTKICK_COMPONENT(InboxPopup);

void InboxPopup::show(PopupOptions options) {
    BasePopup::show({.animate = options.animate, .hideOtherPopupus = true});
    // The delegate serves both lists and knows them by these ids, so they are set before a tab can
    // show rows.
    msgList->id = kMessageList;
    feedList->id = kFeedList;
    connectTab(*messagesTab, *messagesPanel, *msgList);
    connectTab(*feedTab, *feedsPanel, *feedList);
    detailPanel->backBtn->onClick.connect([this] {
        detailPanel->setActive(false);
        feedsPanel->setActive(true);
    });
    messagesTab->setOn(true);

    const UserInboxState& inbox = DataProxy::userState().inboxState;
    // News is requested only when none is held, and the inbox check only when the state reports
    // new messages.
    if (inbox.feeds.empty())
        net::backEnd().callInboxFeed();
    if (inbox.newMsgCount > 0)
        net::backEnd().callInboxCheck();
    DataProxy::instance().onGameStateSaved.connect(*this, &InboxPopup::updateVisual);
    updateVisual();
}

void InboxPopup::connectTab(Toggle& tab, Node& panel, ItemList& list) {
    list.listDelegate = this;
    tab.onValueChanged.connect([this, &panel, &list](bool on) {
        // A change of either tab closes the detail panel, so an opened item cannot stay beside the
        // other list.
        detailPanel->setActive(false);
        panel.setActive(on);
        if (on)
            list.showItems();
    });
}

void InboxPopup::updateVisual() {
    const UserInboxState& inbox = DataProxy::userState().inboxState;
    listNewestFirst(inbox.messages, messages, [](const auto& message) { return message->sentTime; });
    listNewestFirst(inbox.feeds, feeds, &InboxFeed::sentTime);
    noMessage->setActive(messages.empty());
    // An empty news list counts as still loading.
    loading->setActive(feeds.empty());
    (messagesTab->isOn() ? msgList : feedList)->showItems();
}

// Swaps the list for the detail; the back button's handler in show does the reverse.
void InboxPopup::read(const InboxFeed& feed) {
    feedsPanel->setActive(false);
    detailPanel->setActive(true);
    detailPanel->show(feed);
}

int InboxPopup::getListItemCount(int listId) {
    return static_cast<int>(listId == kFeedList ? feeds.size() : messages.size());
}

Node& InboxPopup::getListItem(int listId, int index, Node* itemWillUpdate) {
    if (listId == kFeedList) {
        auto& row = feedList->createItem<InboxFeedItem>("view/item/InboxFeedItem", itemWillUpdate);
        // The handler has its own copy of the item, because updateVisual clears and refills feeds
        // while the row may still be tapped.
        row.show(feeds[index], [this, feed = feeds[index]] { read(feed); });
        return row.node();
    }
    auto& row = msgList->createItem<InboxMsgItem>("view/item/InboxMsgItem", itemWillUpdate);
    row.show(messages[index]);
    return row.node();
}

} // namespace spotkick::view
