/*
 * Reads typed values out of one JSON answer, turning whatever is missing or of another type into
 * an empty result. Records travel as JSON text inside a string member, so they are parsed a second
 * time.
 */
#include "online/Reply.h"

#include "core/JsonRecord.h"

namespace spotkick::net {

Reply::Reply(Json body) : content(std::make_shared<const Json>(std::move(body))) {}

const Json& Reply::json() const {
    static const Json none;
    return content ? *content : none;
}

bool Reply::has(std::string_view key) const {
    return !jsonMember(json(), key).is_null();
}

std::string Reply::text(std::string_view key) const {
    const Json& value = jsonMember(json(), key);
    return value.is_string() ? value.get<std::string>() : "";
}

std::optional<int> Reply::integer(std::string_view key) const {
    const auto number = jsonInteger(jsonMember(json(), key));
    // A number such as 3000000000 is a valid JSON integer but does not fit an int, so it reads as
    // none and is not cut short.
    if (!number || !std::in_range<int>(*number))
        return std::nullopt;
    return static_cast<int>(*number);
}

bool Reply::flag(std::string_view key) const {
    // Only a JSON true counts: the number 1 and the text "true" both read as false.
    return jsonMember(json(), key) == true;
}

std::vector<model::Chest> Reply::chests() const {
    return record<std::vector<model::Chest>>("chests").value_or(std::vector<model::Chest>{});
}

bool Reply::holdsRecord(std::string_view key) const {
    return parseJson(text(key)).is_structured();
}

} // namespace spotkick::net
