/*
 * Fills numbered placeholders by walking the text from brace to brace and copying what lies
 * between. The view shrinks from the front as it goes, so braces inside an argument are never read
 * as placeholders. One bad placeholder gives up the whole result.
 */
#include "foundation/text/Placeholders.h"

#include <charconv>
#include <cstdint>

namespace spotkick {

namespace {

/// The digits as a small number; none for anything else.
std::optional<std::uint8_t> smallNumber(std::string_view digits) {
    std::uint8_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The end test refuses "1x", and `from_chars` itself reports an error for 256 or for no
    // digits.
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional(number) : std::nullopt;
}

/// `item` is what stands between the braces.
std::optional<std::string> argumentFor(std::string_view item, std::span<const std::string> args) {
    const std::size_t colon = item.find(':');
    // Without a colon `find` gives `npos`, and `substr` then takes the whole item.
    const auto index = smallNumber(item.substr(0, colon));
    if (!index || *index >= args.size())
        return std::nullopt;

    std::string argument = args[*index];
    if (colon != item.npos && item.substr(colon).starts_with(":D"))
        if (const std::size_t width = smallNumber(item.substr(colon + 2)).value_or(0); width > argument.size())
            argument.insert(0, width - argument.size(), '0');
    return argument;
}

} // namespace

std::optional<std::string> fillPlaceholders(std::string_view text, std::span<const std::string> args) {
    std::string filled;
    for (std::size_t brace; (brace = text.find_first_of("{}")) != text.npos;) {
        filled += text.substr(0, brace);
        text.remove_prefix(brace);
        if (text.starts_with("{{") || text.starts_with("}}")) {
            filled += text.front();
            text.remove_prefix(2);
            continue;
        }
        const std::size_t close = text.find('}');
        // A `close` of 0 means that the text starts with a lone closing brace.
        const auto argument =
            close == 0 || close == text.npos ? std::nullopt : argumentFor(text.substr(1, close - 1), args);
        if (!argument)
            return std::nullopt;
        filled += *argument;
        text.remove_prefix(close + 1);
    }
    return filled += text;
}

} // namespace spotkick
