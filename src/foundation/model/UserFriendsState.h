#pragma once

#include "core/OrderedMap.h"
#include "foundation/model/Friend.h"

namespace spotkick::model {

/// The player's friends, their requests and their gifts. The maps are keyed by user id.
struct UserFriendsState {
    std::vector<Friend> friendList; ///< The values of `friends` as of the last `updateFriendList`.
    OrderedMap<std::string, Friend> friends;
    OrderedMap<std::string, Friend> invites;
    OrderedMap<std::string, bool> giftSentIds;
    int giftReceivedCount = 0;
    int giftSentStartTime = 0;
    int giftRewardStartTime = 0;
    int lastUpdateTime = 0;

    void updateFriendList();
    /// Marks the friend in both the map and the list.
    void setOnline(std::string_view userId, bool isOnline);
    bool isFriend(std::string_view userId) const { return getFriend(userId) != nullptr; }
    const Friend* getFriend(std::string_view userId) const { return userId.empty() ? nullptr : friends.find(userId); }
};
BOOST_DESCRIBE_STRUCT(UserFriendsState, (),
                      (friends, invites, giftSentIds, giftReceivedCount, giftSentStartTime, giftRewardStartTime,
                       lastUpdateTime))

} // namespace spotkick::model
