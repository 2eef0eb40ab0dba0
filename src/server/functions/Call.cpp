/*
 * Reads and checks the fields of one call, and holds the time and transaction that its work
 * shares. Each reader fetches the raw value through field(), tests it and throws a Refusal that
 * names the field, so a function that gets a value back need not check its form again. The rules
 * for names and ids are free functions, usable without a call.
 */
#include "server/functions/Call.h"

#include "core/Utf8.h"
#include "server/accounts/CatchUp.h"

#include <algorithm>
#include <charconv>

namespace spotkick::server {
namespace {

constexpr std::size_t kMaxIdLength = 128;

void requireField(bool isSound, std::string_view name) {
    if (!isSound)
        throw Refusal{refuse(fmt::format("missing or bad field: {}", name))};
}

// Covers tab and line breaks, DEL and the range 0x80 to 0x9F.
bool isControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character <= 0x9F);
}

bool needsTwoUnits(char32_t character) {
    return character > 0xFFFF;
}

} // namespace

Call::Call(Backend& backend, std::string uid, platform::Form form)
    : host(backend), caller(std::move(uid)), form(std::move(form)), time(backend.now()), transaction(backend.store()) {}

// Catches up on every use, whereas accountOf() leaves the account as it finds it.
Account Call::account() {
    Account own = accountOf(caller);
    catchUp(own);
    return own;
}

bool Call::has(std::string_view name) const {
    const std::string* value = platform::findField(form, name);
    return value && !value->empty();
}

int Call::integer(std::string_view name, int min, int max) const {
    const std::string_view digits = field(name);
    int value = 0;
    // Parsing stops at the first character that is no digit, so "12a" is caught by the end check.
    // An empty field or a number too big for an int sets the error.
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    requireField(error == std::errc{} && end == digits.end() && value >= min && value <= max, name);
    return value;
}

bool Call::flag(std::string_view name) const {
    return integer(name, 0, 1) == 1;
}

const std::string& Call::text(std::string_view name, std::size_t minLength, std::size_t maxLength) const {
    const std::u32string characters = decodeUtf8(field(name));
    // A character above 0xFFFF takes a surrogate pair in UTF-16, so "a" followed by one emoji is 2
    // characters but counts as 3.
    const std::size_t length = characters.size() + std::ranges::count_if(characters, needsTwoUnits);
    requireField(length >= minLength && length <= maxLength && std::ranges::none_of(characters, isControl), name);
    return field(name);
}

std::string Call::name(std::string_view name, NameRule rule) const {
    const std::string& typed = field(name);
    // Broken UTF-8 is refused as a bad field, before the name rule is asked.
    requireField(isValidUtf8(typed), name);
    std::optional<std::string> tidied = allowedName(typed, rule);
    if (!tidied)
        throw Refusal{refuseWith(ServerResponseCodes::NameNotAllowed).with("field", name)};
    return std::move(*tidied);
}

const std::string& Call::id(std::string_view name) const {
    requireField(isId(field(name)), name);
    return field(name);
}

// Refuses a missing field but lets an empty one through, so each reader decides whether empty will
// do.
const std::string& Call::field(std::string_view name) const {
    const std::string* value = platform::findField(form, name);
    requireField(value != nullptr, name);
    return *value;
}

std::optional<std::string> allowedName(std::string_view typed, NameRule rule) {
    // Most names are printable ASCII, of which only the blank is invisible and none is dropped or refused: such a
    // name is tidied by trimming its blanks, without decoding it into characters.
    if (std::ranges::all_of(typed, [](char c) { return c >= ' ' && c <= '~'; })) {
        const std::size_t first = typed.find_first_not_of(' ');
        if (first == std::string_view::npos)
            return std::nullopt;
        // For "  Red Fox " the first letter is at 2 and the last at 8, so 8 + 1 - 2 = 7 characters
        // remain. Blanks inside the name stay.
        const std::string_view tidied = typed.substr(first, typed.find_last_not_of(' ') + 1 - first);
        if (tidied.size() < rule.shortest || tidied.size() > rule.longest)
            return std::nullopt;
        return std::string(tidied);
    }
    // The rule judges the tidied text, so what is checked is what is returned.
    std::string tidied = tidyName(typed);
    if (!isAllowedName(tidied, rule))
        return std::nullopt;
    return tidied;
}

bool isId(std::string_view text) {
    // Neither a slash nor a dot passes, so an id stays a single piece of a path. Bytes of
    // non-ASCII characters fail too.
    return !text.empty() && text.size() <= kMaxIdLength && std::ranges::all_of(text, [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

} // namespace spotkick::server
