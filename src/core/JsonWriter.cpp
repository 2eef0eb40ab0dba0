#include "core/JsonWriter.h"

namespace spotkick {

namespace {

/// The length of the well-formed UTF-8 sequence that starts at `at`, or 0 when it is not one: a stray continuation,
/// an overlong form, a surrogate, a code point past U+10FFFF or a cut-off end.
std::size_t utf8Length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) {
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0;
    };
    const auto isIn = [](unsigned char value, unsigned char low, unsigned char high) {
        return value >= low && value <= high;
    };
    const unsigned char lead = byte(0);
    if (isIn(lead, 0xC2, 0xDF))
        return isIn(byte(1), 0x80, 0xBF) ? 2 : 0;
    if (isIn(lead, 0xE0, 0xEF)) {
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return isIn(byte(1), low, high) && isIn(byte(2), 0x80, 0xBF) ? 3 : 0;
    }
    if (isIn(lead, 0xF0, 0xF4)) {
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return isIn(byte(1), low, high) && isIn(byte(2), 0x80, 0xBF) && isIn(byte(3), 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

} // namespace

void appendJsonString(std::string& text, std::string_view value) {
    constexpr char kHex[] = "0123456789abcdef";
    const std::size_t start = text.size();
    text += '"';
    std::size_t copied = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto c = static_cast<unsigned char>(value[i]);
        if (c >= 0x80) {
            const std::size_t length = utf8Length(value, i);
            if (length == 0) {
                // How the bytes around a broken sequence are replaced is the JSON library's to say.
                text.resize(start);
                text += dumpJson(Json(value));
                return;
            }
            i += length - 1;
            continue;
        }
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        text.append(value, copied, i - copied);
        copied = i + 1;
        text += '\\';
        switch (c) {
        case '"': text += '"'; break;
        case '\\': text += '\\'; break;
        case '\b': text += 'b'; break;
        case '\t': text += 't'; break;
        case '\n': text += 'n'; break;
        case '\f': text += 'f'; break;
        case '\r': text += 'r'; break;
        default:
            text += "u00";
            text += kHex[c >> 4];
            text += kHex[c & 0xF];
        }
    }
    text.append(value, copied);
    text += '"';
}

void appendJsonNumber(std::string& text, double value) {
    // Fractions are rare in records: the library writes them, in the shortest form that reads back the same.
    text += dumpJson(Json(value));
}

} // namespace spotkick
