#pragma once

#include "foundation/model/ChestState.h"
#include "foundation/model/UserFriendsState.h"
#include "foundation/model/UserGameState.h"
#include "foundation/model/UserInboxState.h"
#include "foundation/model/UserInventoryState.h"

namespace spotkick::model {

/// The player's daily missions and trophies.
struct UserMissionState {
    OrderedMap<int, Mission> missions;
};
BOOST_DESCRIBE_STRUCT(UserMissionState, (), (missions))

/// The offers made to this player alone, and what the player has spent.
struct UserShopState {
    Offers specialShopOffers;
    CustomerSegment customerSegment{};
    int customerPaidAmount = 0;
};
BOOST_DESCRIBE_STRUCT(UserShopState, (), (specialShopOffers, customerSegment, customerPaidAmount))

/// The facts of the player's account.
struct UserInfoState {
    std::string shId; ///< The short id that players share.
    int firstLoginTime = 0;
    int lastLoginTime = 0;
    bool emailRewarded = false;
    std::string email;
    bool emailVerified = false;
};
BOOST_DESCRIBE_STRUCT(UserInfoState, (), (shId, firstLoginTime, lastLoginTime, emailRewarded, email, emailVerified))

/// The player's season, the results of the last one and the chests won.
struct UserSeasonState {
    Season userSeason;
    SeasonUserRecord lastUserSeasonRecord;
    SeasonClubRecord lastClubSeasonRecord;
    ChestState chestState;
};
BOOST_DESCRIBE_STRUCT(UserSeasonState, (), (userSeason, lastUserSeasonRecord, lastClubSeasonRecord, chestState))

/// Everything that the back end keeps about the player.
struct UserState {
    UserGameState gameState;
    UserMissionState missionState;
    UserShopState shopState;
    UserFriendsState friendsState;
    UserInboxState inboxState;
    UserInventoryState inventoryState;
    UserInfoState infoState;
    UserSeasonState seasonState;
};

} // namespace spotkick::model
