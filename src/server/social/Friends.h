#pragma once

#include "server/accounts/Account.h"

namespace spotkick::server {

struct Reply;

constexpr std::size_t kMaxFriends = 50;
constexpr std::size_t kMaxInvites = 20;

/// Starts a new period of sending gifts, or of collecting them, where the last one is over.
void renewGiftPeriods(Account account);

Reply updateFriends(Call& call);
Reply inviteFriend(Call& call);
Reply inviteFriendByShortId(Call& call);
Reply acceptFriend(Call& call);
Reply removeFriend(Call& call);
Reply sendFriendGift(Call& call);
Reply claimFriendGift(Call& call);
Reply friendMatchChallenge(Call& call);

/// Holds the ids of the players whom challenges invited to a friendly room.
inline std::string challengeRoomPath(const std::string& room) {
    return "challengeRooms/" + room;
}

} // namespace spotkick::server
