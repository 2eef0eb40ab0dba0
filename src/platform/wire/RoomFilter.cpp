/*
 * Parses a condition into a list of comparisons and tests a room's properties against them. The
 * small take functions each cut one piece off the front of a shared view, so they must run in the
 * order of the grammar: word, operator, value. They report failure by an empty or null result,
 * which parse turns into a refusal of the whole condition.
 */
#include "platform/wire/RoomFilter.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace spotkick::platform {
namespace {

constexpr char kQuote = '\'';

using OrderTest = bool (*)(std::partial_ordering);

/// Two-character symbols come first, or "<=" would be read as "<".
constexpr std::pair<std::string_view, OrderTest> kOperators[] = {
    {"!=", [](std::partial_ordering order) { return std::is_neq(order); }},
    {"<=", [](std::partial_ordering order) { return std::is_lteq(order); }},
    {">=", [](std::partial_ordering order) { return std::is_gteq(order); }},
    {"=", [](std::partial_ordering order) { return std::is_eq(order); }},
    {"<", [](std::partial_ordering order) { return std::is_lt(order); }},
    {">", [](std::partial_ordering order) { return std::is_gt(order); }},
};

void skipBlanks(std::string_view& rest) {
    // With nothing but blanks left, the search gives npos, and the minimum then empties the view.
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
}

// Leaves `rest` untouched when the symbol is not there, so that callers can try the next one.
bool take(std::string_view& rest, std::string_view symbol) {
    if (!rest.starts_with(symbol))
        return false;
    rest.remove_prefix(symbol.size());
    return true;
}

std::string takeWord(std::string_view& rest) {
    skipBlanks(rest);
    // The unsigned parameter matters, since isalnum is undefined for negative values. An
    // underscore ends the word.
    std::string word(rest.begin(), std::ranges::find_if(rest, [](unsigned char c) { return std::isalnum(c) == 0; }));
    rest.remove_prefix(word.size());
    return word;
}

OrderTest takeOperator(std::string_view& rest) {
    skipBlanks(rest);
    for (const auto& [symbol, test] : kOperators)
        if (take(rest, symbol))
            return test;
    return nullptr;
}

std::optional<RoomProperty> takeValue(std::string_view& rest) {
    skipBlanks(rest);
    if (!take(rest, "'")) {
        int number = 0;
        const auto [end, error] = std::from_chars(rest.begin(), rest.end(), number);
        // Goes on after the digits. A number too large for int also ends up here and is refused
        // below.
        rest = {end, rest.end()};
        return error == std::errc{} ? std::optional<RoomProperty>(number) : std::nullopt;
    }
    for (std::string text; !rest.empty(); rest.remove_prefix(1)) {
        // A quote ends the text unless another follows. In 'it''s' the first of the middle pair is
        // taken here and the second is added below, which gives it's.
        if (take(rest, "'") && !rest.starts_with(kQuote))
            return text;
        text += rest.front();
    }
    // The closing quote never came.
    return std::nullopt;
}

} // namespace

std::string RoomFilter::quote(std::string_view text) {
    std::string literal(1, kQuote);
    // Doubles each quote inside, which takeValue reads back as one.
    for (const char c : text)
        literal.append(c == kQuote ? 2 : 1, c);
    return literal + kQuote;
}

std::optional<RoomFilter> RoomFilter::parse(std::string_view condition) {
    RoomFilter filter;
    for (skipBlanks(condition); !condition.empty(); skipBlanks(condition)) {
        // Every comparison but the first needs an AND before it, in capitals. A trailing AND fails
        // as well, as no property follows it.
        if (!filter.comparisons.empty() && takeWord(condition) != "AND")
            return std::nullopt;
        std::string property = takeWord(condition);
        const OrderTest test = takeOperator(condition);
        auto value = takeValue(condition);
        // One check is enough for all three, since the take functions can run on after a failure
        // or on an empty view.
        if (property.empty() || !test || !value)
            return std::nullopt;
        filter.comparisons.push_back({std::move(property), test, std::move(*value)});
    }
    return filter;
}

bool RoomFilter::matches(const RoomProperties& properties) const {
    return std::ranges::all_of(comparisons, [&](const Comparison& comparison) {
        const auto listed = properties.find(comparison.property);
        // The kinds must match before the values are compared, because variants of different kinds
        // are ordered by index. Without this test, a number would pass != against any text.
        return listed != properties.end() && listed->second.index() == comparison.value.index() &&
               comparison.holds(listed->second <=> comparison.value);
    });
}

} // namespace spotkick::platform
