/*
 * Converts between UTF-8 bytes and whole characters. Decoding and validation both consume the text
 * through take, so they agree on what is malformed; encoding shares its table of lowest characters
 * to choose a length.
 */
#include "core/Utf8.h"

#include <bit>
#include <optional>

namespace spotkick {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// The lowest character that needs as many continuation bytes as the index.
constexpr char32_t kLowest[] = {0, 0x80, 0x800, 0x10000};

/// Takes one character off the front of `text`, or one malformed byte.
std::optional<char32_t> take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    // The leading ones of the first byte give the length: 0xE2 is 11100010, so two bytes follow. A
    // stray continuation byte gives 0 and is refused.
    const size_t more = std::countl_one(lead) - 1;
    if (more < 1 || more > 3 || more > text.size())
        return std::nullopt;
    // The mask keeps the payload bits of the lead, which are 0x0F when two bytes follow.
    char32_t character = lead & (0x3F >> more);
    for (const char byte : text.substr(0, more)) {
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        character = character << 6 | (byte & 0x3F);
    }
    // Refuses overlong forms, such as C0 80 for zero, as well as surrogates and values beyond
    // Unicode.
    if (character < kLowest[more] || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        return std::nullopt;
    // The continuation bytes go only after success; a failure has dropped just the lead, so
    // decoding resumes at the very next byte.
    text.remove_prefix(more);
    return character;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += take(text).value_or(kReplacement);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    constexpr unsigned char kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        int more = 3;
        // Stops at 0 at the latest, because no character is below kLowest[0].
        while (character < kLowest[more])
            --more;
        // U+00E9 needs one more byte: the lead is 0xC0 | 3 = 0xC3, and the loop then adds 0xA9.
        text += static_cast<char>(kLeads[more] | character >> 6 * more);
        while (more-- > 0)
            text += static_cast<char>(0x80 | (character >> 6 * more & 0x3F));
    }
    return text;
}

bool isValidUtf8(std::string_view text) {
    while (!text.empty())
        if (!take(text))
            return false;
    return true;
}

} // namespace spotkick
