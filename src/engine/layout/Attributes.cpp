/*
 * Keeps keys with their texts in `list` and turns them into typed values on request. Lookups go
 * through `find`, which marks the entry as read, so `complainOfUnread` has to run after all the
 * reading to report only keys that nobody asked for. A missing or empty number leaves its field as
 * it was, and so does an unsuitable one, which is also logged.
 */
#include "engine/layout/Attributes.h"

#include "core/Log.h"
#include "engine/draw/Picture.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace spotkick {

std::vector<std::string> splitWords(std::string_view text) {
    std::vector<std::string> words;
    // The condition skips spaces and the step skips the word just added: in "a  bc", words start
    // at 0 and 3. For the last word `find` gives `npos`, and `substr` cuts the oversized count at
    // the end of the text.
    for (size_t first = 0; (first = text.find_first_not_of(' ', first)) != text.npos; first += words.back().size())
        words.emplace_back(text.substr(first, text.find(' ', first) - first));
    return words;
}

std::optional<float> parseNumber(std::string_view word) {
    float value = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    // The whole word must be a number, so "12px" fails. `from_chars` also accepts "inf" and "nan",
    // which the finiteness test turns away.
    return error == std::errc{} && end == word.end() && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

void Attributes::set(Entry entry) {
    // Removes an earlier entry of the same key, so that keys stay unique and the latest value
    // counts.
    take(entry.key);
    list.push_back(std::move(entry));
}

Attributes::Entry Attributes::take(std::string_view key) {
    const auto found = std::ranges::find(list, key, &Entry::key);
    if (found == list.end())
        return {};
    Entry entry = std::move(*found);
    list.erase(found);
    return entry;
}

const Attributes::Entry* Attributes::find(std::string_view key) const {
    const auto found = std::ranges::find(list, key, &Entry::key);
    if (found == list.end())
        return nullptr;
    // Marked even if the value later proves unsuitable, so that a bad value is not reported as an
    // unknown attribute too.
    found->wasRead = true;
    return &*found;
}

void Attributes::read(std::string_view key, std::string& field) const {
    if (const Entry* entry = find(key))
        field = entry->value;
}

void Attributes::read(std::string_view key, bool& field) const {
    readChoice(key, field, {"false", "true"});
}

void Attributes::read(std::string_view key, int& field) const {
    // Values pass through `float`, which holds every whole number up to 2^24 exactly. The clamp
    // also keeps the cast within the range of `int`; the cast drops fractions, so 2.9 becomes 2.
    constexpr float kLargestExact = 1 << 24;
    for (const float number : numbers(key, {1}))
        field = static_cast<int>(std::clamp(number, -kLargestExact, kLargestExact));
}

void Attributes::read(std::string_view key, float& field) const {
    for (const float number : numbers(key, {1}))
        field = number;
}

void Attributes::read(std::string_view key, Vec2& field) const {
    // A single number is both front and back, so "5" fills x and y alike.
    if (const auto values = numbers(key, {1, 2}); !values.empty())
        field = {values.front(), values.back()};
}

void Attributes::read(std::string_view key, Margins& field) const {
    // The remainder repeats short lists: one number serves all four sides, and two are used in the
    // order 0, 1, 0, 1.
    if (const auto values = numbers(key, {1, 2, 4}); !values.empty())
        field = {values[0], values[1 % values.size()], values[2 % values.size()], values[3 % values.size()]};
}

void Attributes::read(std::string_view key, Color& field) const {
    // Of several colours the last one stays; none leaves the field alone.
    for (const Color color : colors(key))
        field = color;
}

void Attributes::read(std::string_view key, PictureRef& field) const {
    for (const PictureRef& picture : pictures(key))
        field = picture;
}

void Attributes::readPoint(std::string_view key, Vec2& field) const {
    constexpr std::string_view kNames[] = {"bottom-left", "bottom",   "bottom-right", "left",     "center",
                                           "right",       "top-left", "top",          "top-right"};
    const Entry* entry = find(key);
    // A missing entry and an unknown name both give the index past the end, which leads to reading
    // plain numbers instead.
    const size_t index = entry ? std::ranges::find(kNames, entry->value) - kNames : std::size(kNames);
    if (index < std::size(kNames))
        field = Vec2{static_cast<float>(index % 3), std::floor(index / 3.0f)} / 2;
    else
        read(key, field);
}

std::vector<std::string> Attributes::words(std::string_view key) const {
    const Entry* entry = find(key);
    return splitWords(entry ? std::string_view(entry->value) : "");
}

std::vector<Color> Attributes::colors(std::string_view key) const {
    std::vector<Color> found;
    // A bad word is logged and skipped, and the good ones around it are kept, unlike in `numbers`,
    // which gives all or nothing.
    for (const std::string& word : words(key)) {
        if (const auto color = Color::parse(word))
            found.push_back(*color);
        else
            complain(key, "a colour such as #FFC100");
    }
    return found;
}

std::vector<PictureRef> Attributes::pictures(std::string_view key) const {
    std::vector<PictureRef> found;
    for (const std::string& word : words(key)) {
        if (PictureRef picture = findPicture(word))
            found.push_back(std::move(picture));
        else
            complain(key, "a picture that exists");
    }
    return found;
}

std::vector<float> Attributes::numbers(std::string_view key, std::initializer_list<size_t> allowedCounts) const {
    const std::vector<std::string> all = words(key);
    std::vector<float> values;
    for (const std::string& word : all)
        if (const auto value = parseNumber(word))
            values.push_back(*value);
    // The result is either empty or of an allowed count, so callers index it after testing only
    // for emptiness. With counts 1 and 2 allowed, "1 2 3" and "1 x" both yield none.
    if (all.empty() || (values.size() == all.size() && std::ranges::count(allowedCounts, values.size()) > 0))
        return values;
    complain(key, fmt::format("{} number(s)", fmt::join(allowedCounts, " or ")));
    return {};
}

int Attributes::choice(std::string_view key, int fallback, std::initializer_list<std::string_view> names) const {
    const Entry* entry = find(key);
    if (!entry || entry->value.empty())
        return fallback;
    if (const auto found = std::ranges::find(names, entry->value); found != names.end())
        return static_cast<int>(found - names.begin());
    complain(key, fmt::format("{}", fmt::join(names, " or ")));
    return fallback;
}

void Attributes::complain(std::string_view key, std::string_view expected) const {
    if (const Entry* entry = find(key))
        log::error("{}: {}=\"{}\" should be {}", entry->source, key, entry->value, expected);
}

void Attributes::complainOfUnread() const {
    for (const Entry& entry : list)
        if (!entry.wasRead)
            log::error("{}: unknown attribute \"{}\"", entry.source, entry.key);
}

} // namespace spotkick
