#pragma once

#include "foundation/model/Season.h"
#include "foundation/model/SeasonSettings.h"
#include "server/accounts/AccountRecords.h"

namespace spotkick::server {

class Call;

/// A row of either kind of board. The game ignores the bot's name index in a club's row.
using BoardRow = model::SeasonUserRecord;

/// The boards of players, or of clubs. Only real members are stored: the bots that fill the rest of a board are worked
/// out from its key and the time. So a finished board never changes, and each member settles it when next seen.
class SeasonBoards {
public:
    SeasonBoards(Call& call, model::SeasonType type) : call(call), type(type) {}

    /// Adds a member to a board of the running season that has room.
    BoardKey seat(const std::string& id, int level);
    /// The member's row, for editing.
    BoardRow& row(const BoardKey& key, const std::string& id);

    /// Members and bots, best first, with their ranks and the last champion's name.
    std::vector<BoardRow> standings(const BoardKey& key);
    /// The member's row among the standings; once the board has ended, with its result.
    BoardRow standingOf(const BoardKey& key, const std::string& id);
    /// The level that follows a finished row.
    int levelAfter(const BoardRow& finished) const;

    model::SeasonState stateOf(const BoardKey& key) const;

private:
    const model::SeasonSettings& settings() const;
    std::string pathOf(const BoardKey& key) const;
    std::vector<BoardRow> ranked(const BoardKey& key);
    BoardRow bot(const BoardKey& key, int number) const;

    Call& call;
    model::SeasonType type;
};

} // namespace spotkick::server
