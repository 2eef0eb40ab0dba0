#pragma once

// Slow to compile: include it in source files only.

#include "core/JsonRecord.h"

#include <charconv>
#include <string>
#include <string_view>
#include <utility>

namespace spotkick {

/// Leaves one field out of every record of one type that `appendJson` writes.
template <class Kind>
struct LeavingOut {
    using Record = Kind;
    std::string_view field;
};
struct LeavingNothingOut {};

/// A text in quotes, escaped as `dumpJson` escapes it.
void appendJsonString(std::string& text, std::string_view value);
/// A number as `dumpJson` writes it, which is null when it is not finite.
void appendJsonNumber(std::string& text, double value);

template <std::integral T>
void appendJsonNumber(std::string& text, T value) {
    char digits[24];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

/// Appends what `dumpJson(toJson(value))` gives, byte for byte, without building the JSON value. False, with nothing
/// appended, for a value whose JSON is null: a record leaves such a field out.
template <class T, class Omission = LeavingNothingOut>
bool appendJson(std::string& text, const T& value, const Omission& omission = {}) {
    if constexpr (DescribedRecord<T>) {
        text += '{';
        bool isFirst = true;
        forEachField(value, [&](std::string_view key, const auto& field) {
            if constexpr (requires { requires std::is_same_v<T, typename Omission::Record>; })
                if (key == omission.field)
                    return;
            const std::size_t start = text.size();
            if (!isFirst)
                text += ',';
            text += '"';
            text += key;
            text += "\":";
            if (appendJson(text, field, omission))
                isFirst = false;
            else
                text.resize(start);
        });
        text += '}';
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        appendJsonNumber(text, static_cast<int>(value));
        return true;
    } else if constexpr (requires { value.has_value(); }) {
        return value && appendJson(text, *value, omission);
    } else if constexpr (requires { value.template as<T>(); }) {
        return [&]<class... Kinds>(KindList<Kinds...>) {
            bool isWritten = false;
            (void)((value.template as<Kinds>() &&
                    (isWritten = appendJson(text, *value.template as<Kinds>(), omission), true)) ||
                   ...);
            return isWritten;
        }(typename std::remove_cvref_t<decltype(*value)>::Kinds{});
    } else if constexpr (requires { value.keys(); }) {
        text += '{';
        bool isFirst = true;
        for (const auto& [key, entry] : value) {
            if (!std::exchange(isFirst, false))
                text += ',';
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(key)>, std::string>) {
                appendJsonString(text, key);
            } else {
                text += '"';
                text += kMapKeyOf<std::remove_cvref_t<decltype(entry)>>.prefix;
                appendJsonNumber(text, static_cast<int>(key));
                text += '"';
            }
            text += ':';
            if (!appendJson(text, entry, omission))
                text += "null";
        }
        text += '}';
        return true;
    } else if constexpr (boost::mp11::mp_similar<T, std::vector<int>>::value) {
        text += '[';
        bool isFirst = true;
        for (const auto& element : value) {
            if (!std::exchange(isFirst, false))
                text += ',';
            if (!appendJson(text, element, omission))
                text += "null";
        }
        text += ']';
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        appendJsonString(text, value);
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        text += value ? "true" : "false";
        return true;
    } else if constexpr (std::is_arithmetic_v<T>) {
        appendJsonNumber(text, value);
        return true;
    } else if constexpr (std::is_same_v<T, Json>) {
        if (value.is_null())
            return false;
        text += dumpJson(value);
        return true;
    } else {
        return appendJson(text, Json(value));
    }
}

/// The text of `dumpJson(toJson(value))`, written directly.
template <class T, class Omission = LeavingNothingOut>
std::string jsonText(const T& value, const Omission& omission = {}, std::size_t expectedLength = 0) {
    std::string text;
    text.reserve(expectedLength);
    if (!appendJson(text, value, omission))
        text = "null";
    return text;
}

} // namespace spotkick
