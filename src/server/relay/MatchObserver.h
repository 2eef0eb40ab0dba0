#pragma once

#include "platform/wire/RelayMessages.h"

#include <string>
#include <vector>

namespace spotkick::server {

/// One seat of a relay room. Only `log` is the player's own word.
struct RoomPlayer {
    std::string uid;
    /// False once the player has left.
    bool isActive = true;
    /// The player properties as last published.
    platform::PlayerProperties log;
};

/// What the back end learns of a relay room.
struct RoomReport {
    /// Unique for ever, unlike the name, which the room's creator chose.
    std::string id;
    std::string name;
    /// In the order of joining: the first made the room. A match against a bot has one.
    std::vector<RoomPlayer> players;
};

/// Hears from the relay how matches begin and end.
class MatchObserver {
public:
    virtual ~MatchObserver() = default;

    /// The player's log holds "fid" for the first time. Once for each player and room.
    virtual void matchStarted(const RoomReport& room, const RoomPlayer& player) = 0;

    /// The room's host raised the event that is forwarded to the back end. A host can repeat it.
    virtual void matchOver(const RoomReport& room) = 0;

    /// A player whose match has started published the log again.
    virtual void logChanged(const RoomReport& room) = 0;

    /// The player left or lost the connection, whether or not a match had started or ended.
    virtual void playerLeft(const RoomReport& room, const RoomPlayer& player) = 0;
};

} // namespace spotkick::server
