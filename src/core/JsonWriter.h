#pragma once

// Slow to compile: include it in source files only.

#include "core/JsonRecord.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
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

/// The longest text that a value of the type can have when it has one of a bounded length, which needs no escaping
/// and is never null: a whole number, a bool, an enumeration, or a record of only such fields. 0 for any other.
template <class T, class Omission>
constexpr std::size_t mostLength() {
    if constexpr (std::is_same_v<T, bool>) {
        return 5;
    } else if constexpr (std::is_enum_v<T>) {
        return 11;
    } else if constexpr (std::is_integral_v<T>) {
        return 20;
    } else if constexpr (DescribedRecord<T>) {
        std::size_t length = 2;
        bool isBounded = true;
        boost::mp11::mp_for_each<
            boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>>(
            [&](auto field) {
                using Field = decltype(field);
                if constexpr (!isLeftOut<Field, Omission>()) {
                    constexpr std::size_t most =
                        mostLength<std::remove_cvref_t<decltype(std::declval<const T&>().*Field::pointer)>, Omission>();
                    isBounded = isBounded && most > 0;
                    length += kFollowingKey<Field>.size() + most;
                }
            });
        return isBounded ? length : 0;
    } else {
        return 0;
    }
}

/// Writes a value whose `mostLength` is not 0 at `at`, which has room for that, and returns where it ends. Such a
/// record is written in one piece, rather than in a piece for each key and each value.
template <class Omission, class T>
char* writeBounded(char* at, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        std::memcpy(at, value ? "true" : "false", value ? 4 : 5);
        return at + (value ? 4 : 5);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_chars(at, at + mostLength<T, Omission>(), static_cast<int>(value)).ptr;
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_chars(at, at + mostLength<T, Omission>(), value).ptr;
    } else {
        // Each key is written after a comma, and the first comma becomes the brace that opens the record.
        char* const start = at;
        boost::mp11::mp_for_each<
            boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>>(
            [&](auto field) {
                using Field = decltype(field);
                if constexpr (!isLeftOut<Field, Omission>()) {
                    constexpr auto& key = kFollowingKey<Field>;
                    std::memcpy(at, key.data(), key.size());
                    at = writeBounded<Omission>(at + key.size(), value.*Field::pointer);
                }
            });
        if (at == start)
            *at++ = '{';
        else
            *start = '{';
        *at++ = '}';
        return at;
    }
}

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
    if constexpr (constexpr std::size_t most = json_writer::mostLength<T, Omission>(); most > 0) {
        char bounded[most];
        text.append(bounded, json_writer::writeBounded<Omission>(bounded, value));
        return true;
    } else if constexpr (DescribedRecord<T>) {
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
            using Value = std::remove_cvref_t<decltype(entry)>;
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(key)>, std::string>) {
                appendJsonString(text, key);
                text += ':';
            } else {
                // The key and, when it is of a bounded length, the value, in one piece.
                constexpr std::string_view prefix = kMapKeyOf<Value>.prefix;
                constexpr std::size_t most = json_writer::mostLength<Value, Omission>();
                char piece[prefix.size() + most + 16];
                char* at = piece;
                *at++ = '"';
                at = std::ranges::copy(prefix, at).out;
                at = std::to_chars(at, at + 11, static_cast<int>(key)).ptr;
                *at++ = '"';
                *at++ = ':';
                if constexpr (most > 0) {
                    text.append(piece, json_writer::writeBounded<Omission>(at, entry));
                    continue;
                }
                text.append(piece, at);
            }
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
    } else if constexpr (std::is_floating_point_v<T>) {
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
