#pragma once

#include "foundation/model/TeamInfoData.h"
#include "platform/wire/RelayMessages.h"
#include "server/rewards/MissionFunctions.h"

namespace spotkick::server {

/// A final score from one player's side.
struct MatchScore {
    int scored = 0;
    int conceded = 0;

    model::MatchOutcome outcome() const {
        return scored > conceded    ? model::MatchOutcome::Win
               : scored == conceded ? model::MatchOutcome::Draw
                                    : model::MatchOutcome::Lost;
    }
};

/// Reads what a game wrote down during a match. It is the player's own word, so whatever is malformed is left out.
class MatchLog {
public:
    explicit MatchLog(const platform::PlayerProperties& entries) : entries(entries) {}

    bool hasKickedOff() const;
    /// None unless the log holds a sound result between that player and the rival, who is null for a bot.
    std::optional<MatchScore> scoreOf(const std::string& uid, const std::string* rival) const;
    /// The game marks its result so when the rival left while ahead, and rewrote the score as a win for the stayer.
    bool hasNoLoser() const;
    std::vector<MissionSteps> missionSteps() const;
    std::vector<model::PowerupType> powerupsUsed() const;
    /// Plain text of a bounded length.
    std::string rivalName() const;

private:
    std::string_view entry(const std::string& key) const;

    const platform::PlayerProperties& entries;
};

} // namespace spotkick::server
