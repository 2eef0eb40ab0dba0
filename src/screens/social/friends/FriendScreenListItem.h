#pragma once

#include "foundation/model/Friend.h"
#include "screens/social/season/RankListItem.h"

namespace spotkick::view {

/// A row of the friends screen: a friend, the player, or somebody who asks to become a friend.
class FriendScreenListItem : public Component {
public:
    void showUser(int index, const model::Friend& person);
    void showInvite(int index, const model::Friend& inviter);

private:
    Child<UserListItem> listItem{this, "listItem"};
    OptionalChild<> onlineIcon{this, "onlineIcon"};
    OptionalChild<Button> acceptInviteBtn{this, "acceptInviteBtn"};
    OptionalChild<Button> rejectInviteBtn{this, "rejectInviteBtn"};
};

} // namespace spotkick::view
