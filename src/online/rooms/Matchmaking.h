#pragma once

#include "platform/wire/RelayMessages.h"

// What the player's room says of them, and whom they may be matched with.
namespace spotkick::net {

constexpr int kPlayersPerRoom = 2;
constexpr const char* kLobby = "default";
/// The most by which two rivals' season levels may differ.
constexpr int kWidestJoinWindow = 2;

/// Lists the season level as "C0", the protocol as "C1" and the player as "C2".
platform::RoomOptions ownRoomOptions();
std::string newPublicRoomName();
std::string rivalFilter(int window, const std::string& lastRivalId);

/// Whether the last two matches brought no win. If so, it also makes the bots one level easier.
bool isPoorMatchPerformance();
/// A beginner plays bots, and so does a player on a bad run.
bool shouldMeetBot();

} // namespace spotkick::net
