#pragma once

#include "foundation/model/Friend.h"

/// The three things that the player can do to a friend, each with its alert or notice.
namespace spotkick::shell::FriendManager {

void sendGift(const model::Friend& receiver);
/// Goes on to the match screen, to wait there for the friend.
void sendChallenge(const model::Friend& rival);
/// Asks first.
void removeFriend(const model::Friend& unwanted);

/// The name of a new private room of the player's.
std::string newChallengeRoomName();

} // namespace spotkick::shell::FriendManager
