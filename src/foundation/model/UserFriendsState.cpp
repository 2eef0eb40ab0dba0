/*
 * Keeps `friendList`, a separate copy of the map's values, in step with `friends`. After adding or
 * removing a friend in the map, call `updateFriendList` to refresh the list and notify listeners.
 */
#include "foundation/model/UserFriendsState.h"

#include "foundation/model/DataProxy.h"

namespace spotkick::model {

void UserFriendsState::updateFriendList() {
    friendList = friends.values();
    DataProxy::instance().onFriendListUpdated.emit(static_cast<int>(friendList.size()));
}

// Changes both copies in place and raises no signal; an unknown id changes nothing.
void UserFriendsState::setOnline(std::string_view userId, bool isOnline) {
    if (Friend* stored = friends.find(userId))
        stored->isOnline = isOnline;
    for (Friend& listed : friendList)
        if (listed.userId == userId)
            listed.isOnline = isOnline;
}

} // namespace spotkick::model
