#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace spotkick::model {

/// The names under which bots play and fill the season boards.
class BotNames {
public:
    /// The listed names, followed by a hundred of the form "Player 149".
    explicit BotNames(std::string_view commaSeparated = {});

    const std::vector<std::string>& all() const { return names; }
    /// The name of a board's bot. The first call draws the pool from its level and board, and later calls keep it.
    const std::string& seasonName(int botNameIndex, int seasonLevel, int colm);

private:
    std::vector<std::string> names;
    std::vector<std::string> seasonBotNames;
};

} // namespace spotkick::model
