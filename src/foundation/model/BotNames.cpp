/*
 * Builds one list of bot names from a comma-separated text and numbered fillers, then serves
 * season names from a randomly drawn pool that is kept after the first request.
 */
#include "foundation/model/BotNames.h"

#include "core/Split.h"

#include <algorithm>
#include <random>

namespace spotkick::model {

namespace {

constexpr int kNumberedNames = 100;
constexpr int kNumberStep = 149;

} // namespace

BotNames::BotNames(std::string_view commaSeparated) {
    // A line break at the end of the text would otherwise become part of the last name.
    while (commaSeparated.ends_with('\n'))
        commaSeparated.remove_suffix(1);
    for (const std::string_view name : splitAt(commaSeparated, ','))
        names.emplace_back(name);
    for (int i = 0; i < kNumberedNames; ++i)
        names.push_back("Player " + std::to_string(kNumberStep * i));
}

const std::string& BotNames::seasonName(int botNameIndex, int seasonLevel, int colm) {
    if (seasonBotNames.empty()) {
        // The raw engine gives the same numbers everywhere, so all players on a board see the same names.
        std::mt19937 engine(static_cast<unsigned>(seasonLevel) * static_cast<unsigned>(colm));
        // Repeated draws are dropped, so the pool has no duplicates but can be shorter than the
        // list. The first draw is always kept, so the modulo below never divides by zero.
        for (std::size_t draw = 0; draw < names.size(); ++draw)
            if (const std::string& name = names[engine() % (names.size() - 1)];
                std::ranges::count(seasonBotNames, name) == 0)
                seasonBotNames.push_back(name);
    }
    return seasonBotNames[static_cast<std::size_t>(botNameIndex) % seasonBotNames.size()];
}

} // namespace spotkick::model
