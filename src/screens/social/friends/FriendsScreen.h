/*
 * Declares the friends screen as the delegate of its own two lists. Shared user state is copied
 * into friends and invites, friends is copied again into sortedFriends, and list rows are built by
 * index from those vectors. Whatever changes a vector must therefore have its list shown again.
 */
#pragma once

#include "engine/controls/Toggle.h"
#include "foundation/model/Friend.h"
#include "foundation/ui/BaseScreen.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ItemList.h"

namespace spotkick::view {

/// The player's friends and the invitations received, with the ways to find, invite and challenge others.
class FriendsScreen : public BaseScreen, private IItemListRecycleHandler {
public:
    void show() override;

private:
    using Order = bool (*)(const model::Friend&, const model::Friend&);

    // The tab's handler keeps references to the panel and the list, so both must outlive it.
    void connectTab(Toggle& tab, Node& panel, ItemList& list);
    void connectButtons();
    void findFriend();
    void updateVisual();
    void sortFriends(Order comesFirst);

    int getListItemCount(int listId) override;
    Node& getListItem(int listId, int index, Node* itemWillUpdate) override;

    Child<Button> backBtn{this, "backBtn"};
    Child<Button> findFriendBtn{this, "findFriendBtn"};
    Child<Button> shareInviteBtn{this, "shareInviteBtn"};
    Child<Button> challengeBtn{this, "challengeBtn"};
    Child<Button> giftsBtn{this, "giftsBtn"};
    Child<Button> statusSortBtn{this, "statusSortBtn"};
    Child<Button> nameSortBtn{this, "nameSortBtn"};
    Child<Button> fanSortBtn{this, "fanSortBtn"};
    Child<Toggle> friendsTabBtn{this, "friendsTabBtn"};
    Child<Toggle> invitesTabBtn{this, "invitesTabBtn"};
    Child<ItemList> friendList{this, "friendList"};
    Child<ItemList> inviteList{this, "inviteList"};
    Child<> friendsPanel{this, "friendsPanel"};
    Child<> invitesPanel{this, "invitesPanel"};
    Child<> inviteNotif{this, "inviteNotif"};
    Child<> giftNotif{this, "giftNotif"};
    Child<> noInvites{this, "noInvites"};
    Child<> noFriends{this, "noFriends"};
    Child<CustomInput> playerIdInput{this, "playerIdInput"};

    /// In the order of the friend list, with the player last.
    std::vector<model::Friend> friends;
    // What the friend list's indexes refer to, rebuilt from friends at each sort.
    std::vector<model::Friend> sortedFriends;
    // Sorted by name at each update.
    std::vector<model::Friend> invites;
    // Counts the player's row too, and is 0 only until the first update.
    size_t oldFriendsCount = 0;
};

} // namespace spotkick::view
