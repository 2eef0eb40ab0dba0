#include "core/Color.h"

#include <array>
#include <charconv>

namespace spotkick {

std::optional<Color> Color::parse(std::string_view html) {
    if (!html.starts_with('#'))
        return std::nullopt;
    html.remove_prefix(1);

    const size_t digits = html.size() <= 4 ? 1 : 2;
    if (html.size() != 3 * digits && html.size() != 4 * digits)
        return std::nullopt;

    std::array<float, 4> channels{1, 1, 1, 1};
    for (size_t i = 0; i * digits < html.size(); ++i) {
        const char* first = html.data() + i * digits;
        unsigned value = 0;
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits)
            return std::nullopt;
        channels[i] = value / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace spotkick
