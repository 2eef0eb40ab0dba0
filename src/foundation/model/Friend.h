#pragma once

#include "core/Describe.h"

#include <string>

namespace spotkick::model {

/// A friend, or a player who asks to become one.
struct Friend {
    std::string name;
    std::string userId;
    std::string userdb;
    int logo = 0;
    int fans = 0;
    bool isOnline = false; ///< Known from the relay; never stored.
};
BOOST_DESCRIBE_STRUCT(Friend, (), (name, userId, userdb, logo, fans))

/// One tier of the ladder that gifts from friends climb.
struct FriendGiftData {
    int requiresGiftAmount = 0;
    int imgType = 0;
    int chestId = -1;
};
BOOST_DESCRIBE_STRUCT(FriendGiftData, (), (requiresGiftAmount, imgType, chestId))

} // namespace spotkick::model
