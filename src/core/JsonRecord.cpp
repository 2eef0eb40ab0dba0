#include "core/JsonRecord.h"

#include "core/Log.h"

#include <fmt/format.h>

#include <cmath>

namespace spotkick {

namespace {

/// Copying and printing a value recurse, so a hostile text must not be allowed to exhaust the stack.
constexpr int kMaxDepth = 64;
constexpr std::size_t kMaxQuotedLength = 40;

bool nestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
        const char c = text[i];
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\';
        else
            depth += (c == '{' || c == '[') - (c == '}' || c == ']');
    }
    return depth > kMaxDepth;
}

} // namespace

Json parseJson(std::string_view text) {
    if (nestsTooDeep(text))
        return {};
    Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    return json.is_discarded() ? Json() : std::move(json);
}

std::string dumpJson(const Json& json) {
    return json.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

const Json& jsonMember(const Json& json, std::string_view name) {
    static const Json none;
    if (json.is_object())
        for (const auto& [key, value] : json.get_ref<const Json::object_t&>())
            if (key == name)
                return value;
    return none;
}

std::optional<long long> jsonInteger(const Json& json) {
    constexpr double kLargestExact = 9e15;
    if (json.is_number_unsigned() && !std::in_range<long long>(json.get<unsigned long long>()))
        return std::nullopt;
    if (json.is_number_integer())
        return json.get<long long>();
    if (json.is_number_float())
        if (const double number = json.get<double>(); std::abs(number) < kLargestExact && number == std::trunc(number))
            return static_cast<long long>(number);
    return std::nullopt;
}

bool JsonReader::logProblems() const {
    for (const std::string& problem : found)
        log::error("JsonReader {}", problem);
    return found.empty();
}

void JsonReader::read(const Json& json, bool& value) {
    if (json.is_boolean())
        value = json.get<bool>();
    else
        expected("true or false", json);
}

void JsonReader::read(const Json& json, std::string& value) {
    if (json.is_string())
        value = json.get_ref<const std::string&>();
    else if (json.is_null())
        value.clear();
    else
        expected("a text", json);
}

bool JsonReader::isUsable(const Json& json, bool hasRightType, std::string_view what) {
    if (!hasRightType && !json.is_null())
        expected(what, json);
    return hasRightType;
}

void JsonReader::expected(std::string_view what, const Json& got) {
    report(fmt::format("expected {}, got {}", what, dumpJson(got).substr(0, kMaxQuotedLength)));
}

void JsonReader::report(const std::string& problem) {
    found.push_back(path.empty() ? problem : fmt::format("{}: {}", fmt::join(path, "/"), problem));
}

} // namespace spotkick
