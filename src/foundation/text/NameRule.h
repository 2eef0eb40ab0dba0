#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace spotkick {

/// How long a text that players choose for others to see may be, in characters as `nameLength` counts them.
struct NameRule {
    std::size_t shortest;
    std::size_t longest;
};

constexpr NameRule kTeamNameRule{4, 20};
constexpr NameRule kClubNameRule{4, 24};
constexpr NameRule kClubSloganRule{4, 80};
constexpr NameRule kClubTagRule{2, 5};

/// Drops what would turn the text around it or break its line (bidirectional controls, byte-order marks, line and
/// paragraph separators), and what no one can see before the first visible character and after the last.
std::string tidyName(std::string_view typed);

/// In characters, as the name box counts them: an emoji such as 🔥 is one.
std::size_t nameLength(std::string_view name);

/// Nothing that can be seen: only spaces of any width, format characters, fillers and controls.
bool isBlankName(std::string_view name);

/// Of the form that new players and bots are given, such as "Player 12345".
bool looksLikeDefaultName(std::string_view name);

/// Whether a tidied text may be kept: visible, of a length that the rule allows, and without controls.
bool isAllowedName(std::string_view tidied, NameRule rule);

} // namespace spotkick
