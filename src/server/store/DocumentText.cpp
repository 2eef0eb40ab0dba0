/*
 * Parses stored JSON text into a tree in one pass, and writes a game state as such text.
 * TextParser moves one cursor, at, forward through the text: valueAt looks at the next byte and
 * hands over to the reader of that kind, and objects and arrays call valueAt again one level
 * deeper. A reader starts with the cursor on the first byte of its value and leaves it just past
 * the last. Each level of nesting has a Frame of scratch room for later values to use again. The
 * first mistake throws, so no partial tree gets out.
 */
#include "server/store/DocumentText.h"

#include "foundation/model/UserGameState.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace spotkick::server {
namespace {

/// Reads a stored text straight into its tree. The members of each object are gathered first, movable, and put into it
/// whole once it ends, into room made for them all.
class TextParser {
public:
    // Holds only a view, so the text must stay in place while the parser runs; the finished tree
    // owns its strings.
    explicit TextParser(std::string_view text) : at(text.data()), begin(text.data()), end(text.data() + text.size()) {}

    Json document() {
        Json value = valueAt(0);
        skipSpace();
        if (at != end)
            fail("more after the document");
        return value;
    }

private:
    /// Deeper than any document that the server writes.
    static constexpr std::size_t kMostDepth = 256;

    // Scratch room for one level of nesting. An object fills members and an array fills items, and
    // since only one value at a level is open at a time, one Frame a level is enough.
    struct Frame {
        std::vector<std::pair<std::string, Json>> members;
        std::vector<Json> items;
    };

    [[noreturn]] void fail(const char* what) const {
        throw std::runtime_error(fmt::format("malformed stored text at byte {}: {}", at - begin, what));
    }

    void skipSpace() {
        while (at != end && (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t'))
            ++at;
    }

    // Compares the length first, so a text cut off within a word is not read past its end. What
    // follows is left to the caller: in truex, the x fails where a comma or an end is due.
    void expect(std::string_view word) {
        if (static_cast<std::size_t>(end - at) < word.size() || std::string_view(at, word.size()) != word)
            fail("unknown word");
        at += word.size();
    }

    Json valueAt(std::size_t depth) {
        skipSpace();
        if (at == end)
            fail("end of the text");
        switch (*at) {
        case '{': return objectAt(depth);
        case '[': return arrayAt(depth);
        case '"': return Json(string());
        case 't': expect("true"); return true;
        case 'f': expect("false"); return false;
        case 'n': expect("null"); return nullptr;
        // Any other byte goes to number, which turns away what cannot start one, such as a stray
        // comma or bracket.
        default: return number();
        }
    }

    // A level is opened only from the one above it, so depth is at most frames.size() and one new
    // Frame suffices. Levels 0 to 255 are allowed; the limit bounds the recursion, which could
    // otherwise use up the stack on a long row of open brackets.
    Frame& frameAt(std::size_t depth) {
        if (depth >= kMostDepth)
            fail("too deep");
        if (depth == frames.size())
            frames.emplace_back();
        return frames[depth];
    }

    Json objectAt(std::size_t depth) {
        ++at;
        // The frame's room stays for the next object at that depth; its members are taken before any deeper value.
        std::vector<std::pair<std::string, Json>> members = std::move(frameAt(depth).members);
        members.clear();
        skipSpace();
        if (at != end && *at == '}') {
            ++at;
        } else {
            for (;;) {
                skipSpace();
                if (at == end || *at != '"')
                    fail("a key was expected");
                std::string key = string();
                skipSpace();
                if (at == end || *at++ != ':')
                    fail("':' was expected");
                members.emplace_back(std::move(key), valueAt(depth + 1));
                skipSpace();
                if (at != end && *at == ',') {
                    ++at;
                    // The loop starts again at a key, so a comma before the closing brace is an
                    // error.
                    continue;
                }
                if (at != end && *at == '}') {
                    ++at;
                    break;
                }
                fail("',' or '}' was expected");
            }
        }
        Json object = Json::object();
        auto& into = object.get_ref<Json::object_t&>();
        into.reserve(members.size());
        // A key that comes twice keeps its first place and its last value, as the library's parser has it.
        for (auto& [key, value] : members)
            into[std::move(key)] = std::move(value);
        members.clear();
        // Found again by index, since a deeper level may have added a Frame and moved them all; a
        // reference kept from above would dangle. Handing the vector back keeps its capacity.
        frames[depth].members = std::move(members);
        return object;
    }

    Json arrayAt(std::size_t depth) {
        ++at;
        // Taken out of the Frame because frames may be reallocated while the items are read.
        std::vector<Json> items = std::move(frameAt(depth).items);
        items.clear();
        skipSpace();
        if (at != end && *at == ']') {
            ++at;
        } else {
            for (;;) {
                items.push_back(valueAt(depth + 1));
                skipSpace();
                if (at != end && *at == ',') {
                    ++at;
                    continue;
                }
                if (at != end && *at == ']') {
                    ++at;
                    break;
                }
                fail("',' or ']' was expected");
            }
        }
        // The length is known by now, so the array gets its room in one go.
        Json array(Json::array_t(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end())));
        items.clear();
        frames[depth].items = std::move(items);
        return array;
    }

    /// After the opening quote.
    std::string string() {
        ++at;
        std::string text;
        for (;;) {
            const char* run = at;
            // Copies plain ASCII a run at a time. The casts matter where char is signed: a byte
            // from 0x80 up would be negative and pass for a control character.
            while (at != end && *at != '"' && *at != '\\' && static_cast<unsigned char>(*at) >= 0x20 &&
                   static_cast<unsigned char>(*at) < 0x80)
                ++at;
            text.append(run, at);
            if (at == end)
                fail("the text ends within a string");
            const auto byte = static_cast<unsigned char>(*at);
            if (byte == '"') {
                ++at;
                return text;
            }
            if (byte == '\\')
                escape(text);
            else if (byte < 0x20)
                fail("a control character within a string");
            else
                character(text);
        }
    }

    /// One character of UTF-8 of more than one byte, as RFC 3629 has it.
    void character(std::string& text) {
        const auto lead = static_cast<unsigned char>(*at);
        int more = 0;
        // The first following byte has a narrower range after four of the lead bytes: E0 and F0
        // bar a longer spelling of a character that fits fewer bytes, ED bars the surrogates, and
        // F4 bars what lies above U+10FFFF.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            fail("a byte that is not UTF-8");
        }
        // The character takes more + 1 bytes: with more at 2 and 2 bytes left, the last would lie
        // past the end.
        if (end - at <= more)
            fail("the text ends within a character");
        for (int next = 1; next <= more; ++next) {
            const auto byte = static_cast<unsigned char>(at[next]);
            if (byte < (next == 1 ? low : 0x80) || byte > (next == 1 ? high : 0xBF))
                fail("a byte that is not UTF-8");
        }
        text.append(at, at + 1 + more);
        at += 1 + more;
    }

    void escape(std::string& text) {
        if (end - at < 2)
            fail("the text ends within an escape");
        const char kind = at[1];
        at += 2;
        switch (kind) {
        case '"': text += '"'; return;
        case '\\': text += '\\'; return;
        case '/': text += '/'; return;
        case 'b': text += '\b'; return;
        case 'f': text += '\f'; return;
        case 'n': text += '\n'; return;
        case 'r': text += '\r'; return;
        case 't': text += '\t'; return;
        case 'u': break;
        default: fail("an unknown escape");
        }
        std::uint32_t code = hexQuad();
        if (code >= 0xDC00 && code <= 0xDFFF)
            fail("a low surrogate alone");
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (end - at < 2 || at[0] != '\\' || at[1] != 'u')
                fail("a high surrogate alone");
            at += 2;
            const std::uint32_t low = hexQuad();
            if (low < 0xDC00 || low > 0xDFFF)
                fail("a high surrogate alone");
            // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        // Written out as UTF-8, in one to four bytes: 00E9 becomes C3 A9.
        if (code < 0x80) {
            text += static_cast<char>(code);
        } else if (code < 0x800) {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            text += static_cast<char>(0xE0 | (code >> 12));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (code >> 18));
            text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    std::uint32_t hexQuad() {
        if (end - at < 4)
            fail("the text ends within an escape");
        std::uint32_t code = 0;
        const auto [past, error] = std::from_chars(at, at + 4, code, 16);
        // from_chars stops without an error at the first byte that is no digit, so 12G4 would pass
        // as 0x12 if the end were not checked.
        if (error != std::errc() || past != at + 4)
            fail("an escape that is not hexadecimal");
        at += 4;
        return code;
    }

    static bool isDigit(char byte) { return byte >= '0' && byte <= '9'; }

    /// As the library reads it: an integer as a signed one when it is negative and an unsigned one when not, and as a
    /// double when it has a fraction or an exponent or does not fit.
    Json number() {
        const char* start = at;
        const bool isNegative = at != end && *at == '-';
        if (isNegative)
            ++at;
        if (at == end || !isDigit(*at))
            fail("unknown word");
        // A leading zero stands alone: of 012 only the 0 is taken, and the caller then fails on
        // the 1.
        if (*at == '0')
            ++at;
        else
            while (at != end && isDigit(*at))
                ++at;
        bool isInteger = true;
        if (at != end && *at == '.') {
            isInteger = false;
            ++at;
            if (at == end || !isDigit(*at))
                fail("a fraction without digits");
            while (at != end && isDigit(*at))
                ++at;
        }
        if (at != end && (*at == 'e' || *at == 'E')) {
            isInteger = false;
            ++at;
            if (at != end && (*at == '+' || *at == '-'))
                ++at;
            if (at == end || !isDigit(*at))
                fail("an exponent without digits");
            while (at != end && isDigit(*at))
                ++at;
        }
        if (isInteger) {
            if (isNegative) {
                std::int64_t value = 0;
                if (std::from_chars(start, at, value).ec == std::errc())
                    return value;
            } else {
                std::uint64_t value = 0;
                // 18446744073709551615 still fits; one more does not, and falls through to be read
                // as a double.
                if (std::from_chars(start, at, value).ec == std::errc())
                    return value;
            }
        }
        // As the library does, and so too with a value too small for a double's full precision.
        const std::string digits(start, at);
        // strtod needs a terminated string, which a view into the text does not promise. A value
        // such as 1e400 comes back infinite and is refused below.
        const double value = std::strtod(digits.c_str(), nullptr);
        if (!std::isfinite(value))
            fail("a number out of range");
        return value;
    }

    const char* at;
    const char* begin;
    const char* end;
    std::vector<Frame> frames;
};

} // namespace

Json parseDocumentText(std::string_view text) {
    return TextParser(text).document();
}

void writeDocumentText(std::string& text, const model::UserGameState& state) {
    text.clear();
    appendJson(text, state, LeavingOut<&model::PowerupData::levels>{});
}

} // namespace spotkick::server
