#pragma once

// Slow to compile: include it in source files only.

#include "core/JsonRecord.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>

namespace spotkick {

/// Leaves one field out of every record that `appendJson` writes, such as `LeavingOut<&Box::weight>`.
template <auto Member>
struct LeavingOut {
    static constexpr auto member = Member;
};
struct LeavingNothingOut {};

namespace json_writer {

/// Whether the field that `Field` describes is the one that `Omission` leaves out. Decided as the code is compiled,
/// so that a record's fields cost no comparison of names.
template <class Field, class Omission>
constexpr bool isLeftOut() {
    if constexpr (requires { Omission::member; }) {
        if constexpr (std::is_same_v<std::remove_cv_t<decltype(Field::pointer)>,
                                     std::remove_cv_t<decltype(Omission::member)>>)
            return Field::pointer == Omission::member;
    }
    return false;
}

/// The field's key as it stands after the one before it: `,"key":`. A trailing underscore, which dodges a keyword,
/// is no part of the key.
template <class Field>
constexpr std::string_view kKeyOf = Field::name;
template <class Field>
constexpr std::size_t kKeyLength = kKeyOf<Field>.size() - (kKeyOf<Field>.ends_with('_') ? 1 : 0);
template <class Field>
constexpr auto kFollowingKey = [] {
    std::array<char, kKeyLength<Field> + 4> text{};
    text[0] = ',';
    text[1] = '"';
    std::ranges::copy(kKeyOf<Field>.substr(0, kKeyLength<Field>), text.begin() + 2);
    text[text.size() - 2] = '"';
    text[text.size() - 1] = ':';
    return text;
}();

/// Whether `appendJson` may write nothing for a value of the type, which leaves its field out of a record.
template <class T>
constexpr bool kMayBeNull =
    !(DescribedRecord<T> || std::is_enum_v<T> || requires(const T& value) { value.keys(); } ||
      boost::mp11::mp_similar<T, std::vector<int>>::value || std::is_same_v<T, std::string> || std::is_arithmetic_v<T>);

} // namespace json_writer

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
        using namespace boost::describe;
        text += '{';
        bool isFirst = true;
        boost::mp11::mp_for_each<describe_members<T, mod_public | mod_inherited>>([&](auto field) {
            using Field = decltype(field);
            if constexpr (!json_writer::isLeftOut<Field, Omission>()) {
                const auto& member = value.*Field::pointer;
                constexpr auto& key = json_writer::kFollowingKey<Field>;
                const std::size_t start = text.size();
                text.append(key.data() + (isFirst ? 1 : 0), key.size() - (isFirst ? 1 : 0));
                if constexpr (json_writer::kMayBeNull<std::remove_cvref_t<decltype(member)>>) {
                    if (!appendJson(text, member, omission)) {
                        text.resize(start);
                        return;
                    }
                } else {
                    appendJson(text, member, omission);
                }
                isFirst = false;
            }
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
        if (value)
            text.append("true", 4);
        else
            text.append("false", 5);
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
