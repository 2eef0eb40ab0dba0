#pragma once

#include "foundation/model/Friend.h"

/// The three things that the player can do to a friend, each with its alert or notice.
namespace spotkick::shell::FriendManager {

/// `msgKey` names the gift message that is being answered, if any.
void sendGift(const model::Friend& receiver, const std::string& msgKey = {});
/// Goes on to the match screen, to wait there for the friend.
void sendChallenge(const model::Friend& rival);
/// Asks first.
void removeFriend(const model::Friend& unwanted);

/// The highest tier that the gifts received have reached, from 0; -1 for none.
int giftLevel();

/// The name of a new private room of the player's.
std::string newChallengeRoomName();

enum class Role { Host, Guest };
/// Closes the popups and goes to the match screen, to meet a friend in a private room.
void enterFriendlyRoom(std::string roomName, Role role);

} // namespace spotkick::shell::FriendManager
