#pragma once

#include "server/matches/MatchLog.h"
#include "server/relay/MatchObserver.h"

#include <set>

namespace spotkick::server {

class Backend;

/// Charges a player when a match starts and settles it once, at its end or when the player leaves.
class MatchReferee : public MatchObserver {
public:
    explicit MatchReferee(Backend& backend) : backend(backend) {}

    void matchStarted(const RoomReport& room, const RoomPlayer& player) override;
    void matchOver(const RoomReport& room) override;
    void playerLeft(const RoomReport& room, const RoomPlayer& player) override;

private:
    /// Without a score the player has walked off, which is a loss.
    void settle(const RoomReport& room, const RoomPlayer& player, std::optional<MatchScore> score);
    void callOff(const RoomReport& room, const RoomPlayer& player);

    Backend& backend;
    /// Room id and user id of each match that was started and not yet settled. No room outlives the process.
    std::set<std::pair<std::string, std::string>> running;
};

} // namespace spotkick::server
