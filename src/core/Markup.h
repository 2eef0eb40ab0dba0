#pragma once

#include "core/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace spotkick {

/// One character of rich text, with the style that the tags around it gave it.
struct StyledCharacter {
    char32_t code = 0;
    bool bold = false;
    std::optional<Color> color;
};

/// Reads `<b>` and `<color=#RRGGBB>` with their closing tags, in either case. Anything else is text.
std::vector<StyledCharacter> parseMarkup(std::string_view markup);

/// Makes what a player typed safe to put into rich text: it will be shown as typed, tags and all.
std::string escapeMarkup(std::string_view typed);

/// Rich text as it reads on the screen.
std::string plainText(std::string_view markup);

} // namespace spotkick
