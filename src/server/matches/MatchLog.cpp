/*
 * Answers questions about one player's match log, parsing the entry concerned anew at each call
 * and keeping no state. A missing entry reads as empty text and takes the same path as a malformed
 * one. Scores and user ids come from the "over" record, while missions and power-ups are JSON
 * objects keyed by number.
 */
#include "server/matches/MatchLog.h"

#include "core/JsonRecord.h"
#include "core/Markup.h"
#include "core/Split.h"
#include "core/Utf8.h"

#include <charconv>

namespace spotkick::server {

namespace {

/// The fields of the "over" record that count; it has twelve, joined by "|".
enum OverField { ScoreA = 0, ScoreB = 1, UserA = 8, UserB = 9, NoLoser = 11, FieldCount = 12 };

/// No match is long enough for more goals, or for more occurrences of one mission step.
constexpr int kMostOfAnything = 99;
// Counted in code points, not bytes.
constexpr std::size_t kLongestRivalName = 32;

// The whole text must be a number from 0 up: "12" gives 12, while "", "12a", "-1" and a value too
// large for int give none.
std::optional<int> numberIn(std::string_view digits) {
    int number = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    return error == std::errc() && end == digits.end() && number >= 0 ? std::optional(number) : std::nullopt;
}

/// The members whose names are numbers.
std::vector<std::pair<int, Json>> numberedMembers(const Json& object) {
    std::vector<std::pair<int, Json>> members;
    if (object.is_object())
        for (const auto& member : object.items())
            if (const auto number = numberIn(member.key()))
                members.emplace_back(*number, member.value());
    return members;
}

} // namespace

bool MatchLog::hasKickedOff() const {
    return !parseJson(entry("events")).empty();
}

std::optional<MatchScore> MatchLog::scoreOf(const std::string& uid, const std::string* rival) const {
    const std::vector<std::string_view> fields = splitAt(entry("over"), '|');
    // The two comparisons are equal when `uid` is neither player or both, so this leaves records
    // where it is exactly one of them.
    if (fields.size() != FieldCount || (fields[UserA] == uid) == (fields[UserB] == uid))
        return std::nullopt;
    // For a bot, the other user field is not checked.
    if (rival && fields[fields[UserA] == uid ? UserB : UserA] != *rival)
        return std::nullopt;

    const auto a = numberIn(fields[ScoreA]);
    const auto b = numberIn(fields[ScoreB]);
    if (!a || !b || std::max(*a, *b) > kMostOfAnything)
        return std::nullopt;
    // Turns the score to the player's side: with A at 3 and B at 1, user B gets 1 scored and 3
    // conceded.
    return fields[UserA] == uid ? MatchScore{*a, *b} : MatchScore{*b, *a};
}

bool MatchLog::hasNoLoser() const {
    const std::vector<std::string_view> fields = splitAt(entry("over"), '|');
    return fields.size() == FieldCount && fields[NoLoser] == "True";
}

std::vector<MissionSteps> MatchLog::missionSteps() const {
    std::vector<MissionSteps> steps;
    // An entry {"7": {"2": 500}} gives mission 7, event 2 and a count cut to 99. A negative count
    // becomes 0, and the step is still listed.
    for (const auto& [missionId, events] : numberedMembers(parseJson(entry("missions"))))
        for (const auto& [eventIndex, count] : numberedMembers(events))
            steps.push_back(
                {missionId, eventIndex,
                 static_cast<int>(std::clamp<long long>(jsonInteger(count).value_or(0), 0, kMostOfAnything))});
    return steps;
}

std::vector<model::PowerupType> MatchLog::powerupsUsed() const {
    std::vector<model::PowerupType> used;
    for (const auto& [number, flag] : numberedMembers(parseJson(entry("powerups"))))
        if (const auto type = enumFromNumber<model::PowerupType>(number))
            used.push_back(*type);
    return used;
}

std::string MatchLog::rivalName() const {
    // Cutting decoded text cannot split a character. Control characters go afterwards, so they
    // count towards the 32.
    std::u32string name = decodeUtf8(plainText(entry("rivalName"))).substr(0, kLongestRivalName);
    std::erase_if(name, [](char32_t character) { return character < U' '; });
    return encodeUtf8(name);
}

// The view points into `entries`, as do the fields split from it, so none may outlive the
// properties.
std::string_view MatchLog::entry(const std::string& key) const {
    const auto found = entries.find(key);
    return found == entries.end() ? "" : std::string_view(found->second);
}

} // namespace spotkick::server
