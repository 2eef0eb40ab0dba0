#pragma once

#include "server/matches/MatchLog.h"
#include "server/relay/MatchObserver.h"

#include <set>

namespace spotkick::server {

class Backend;

/// Charges a player when a match starts and settles it once, at its end or when the room closes.
///
/// A result is applied to a player only as far as that player's own record agrees with it, or the relay saw that
/// player leave while the rival stayed. A public match that is never settled, because the server stopped or could not
/// write, gives its energy back as soon as the store can be written.
class MatchReferee : public MatchObserver {
public:
    /// What is to be done for one player of a match.
    struct Verdict {
        enum class Kind { Wait, CallOff, NoResult, Result } kind = Kind::Wait;
        model::MatchOutcome outcome{};
        MatchScore score{};
    };

    /// Gives back the energy of the matches that the last run of the server left unsettled.
    explicit MatchReferee(Backend& backend);

    void matchStarted(const RoomReport& room, const RoomPlayer& player) override;
    void matchOver(const RoomReport& room) override;
    void logChanged(const RoomReport& room) override;
    void playerLeft(const RoomReport& room, const RoomPlayer& player) override;

    /// Gives back the energy of each charged match that is neither running nor settled. Call it now and then; it does
    /// nothing unless a settlement could not be written.
    void refundUnsettled();

private:
    using MatchKey = std::pair<std::string, std::string>;

    Verdict verdictFor(const RoomReport& room, const RoomPlayer& player, bool isFinal) const;
    void settle(const RoomReport& room, const RoomPlayer& player, const Verdict& verdict);

    Backend& backend;
    /// Room id and user id of each match that was started and not yet settled. No room outlives the process.
    std::set<MatchKey> running;
    /// Those who left a room while their rival was still in it.
    std::set<MatchKey> leftFirst;
    /// The ids of the rooms whose host has declared the match over.
    std::set<std::string> declaredOver;
    bool mayHaveUnsettled = true;
};

} // namespace spotkick::server
