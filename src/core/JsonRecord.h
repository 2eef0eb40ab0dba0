#pragma once

// Slow to compile: include it in source files only.

#include "core/Describe.h"
#include "core/Json.h"
#include "core/OrderedMap.h"
#include "core/Polymorphic.h"

#include <boost/describe/members.hpp>
#include <nlohmann/json.hpp>

#include <string>
#include <typeinfo>
#include <vector>

namespace spotkick {

/// The value of a JSON text; null when the text is not JSON or nests absurdly deep.
Json parseJson(std::string_view text);

/// Compact JSON text; bytes that are not UTF-8 are replaced.
std::string dumpJson(const Json& json);

/// The member of that name; null when there is none or `json` is no object.
const Json& jsonMember(const Json& json, std::string_view name);

/// The value as a whole number; none when it is of another type or does not fit.
std::optional<long long> jsonInteger(const Json& json);

template <class T>
concept DescribedRecord = boost::describe::has_describe_members<T>::value;

template <class Record>
constexpr MapKey kMapKeyOf = Record::mapKey;
template <class Base>
constexpr MapKey kMapKeyOf<Polymorphic<Base>> = Base::mapKey;

/// Calls `visit(key, field)` for each described field. A trailing underscore, which dodges a keyword, is no part of the
/// key.
template <class Record>
void forEachField(Record& record, auto&& visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<std::remove_const_t<Record>, mod_public | mod_inherited>>(
        [&](auto field) {
            const std::string_view name = field.name;
            visit(name.ends_with('_') ? name.substr(0, name.size() - 1) : name, record.*field.pointer);
        });
}

/// Fills records from JSON by field name. A value of the wrong type leaves its field alone and is noted as a problem.
/// Lists are replaced, maps and nested records are updated in place, and null empties a text or an optional.
class JsonReader {
public:
    /// A strict reader, for files written by hand, also objects to unknown keys and to a key that a map has already.
    enum class Strictness { Lenient, Strict };

    explicit JsonReader(Strictness strictness = Strictness::Lenient) : isStrict(strictness == Strictness::Strict) {}

    /// One line for each value that could not be used, such as `levels/3/fans: expected a whole number, got "x"`.
    const std::vector<std::string>& problems() const { return found; }
    /// Logs each problem as an error; true when there was none.
    bool logProblems() const;

    void read(const Json& json, Json& value) { value = json; }
    void read(const Json& json, bool& value);
    void read(const Json& json, std::string& value);

    template <std::integral T>
    void read(const Json& json, T& value) {
        if (const auto number = jsonInteger(json); number && std::in_range<T>(*number))
            value = static_cast<T>(*number);
        else
            expected("a whole number", json);
    }

    template <std::floating_point T>
    void read(const Json& json, T& value) {
        if (json.is_number())
            value = json.get<T>();
        else
            expected("a number", json);
    }

    template <class T>
    requires std::is_enum_v<T>
    void read(const Json& json, T& value) {
        if (const auto member = enumFromNumber<T>(jsonInteger(json).value_or(-1)))
            value = *member;
        else
            expected("the number of a known choice", json);
    }

    template <class T>
    void read(const Json& json, std::optional<T>& value) {
        if (json.is_null())
            return value.reset();
        const std::size_t problemsBefore = found.size();
        const bool wasEmpty = !value;
        read(json, value ? *value : value.emplace());
        if (wasEmpty && !json.is_object() && found.size() > problemsBefore)
            value.reset();
    }

    /// An object stands for the list of its values.
    template <class T>
    void read(const Json& json, std::vector<T>& list) {
        if (!isUsable(json, json.is_structured(), "a list"))
            return;
        list.clear();
        for (const auto& entry : json.items())
            readChild(entry.key(), entry.value(), list.emplace_back());
    }

    template <class Key, class T>
    void read(const Json& json, OrderedMap<Key, T>& map) {
        if (!isUsable(json, json.is_structured(), "a collection"))
            return;
        for (const auto& entry : json.items()) {
            path.push_back(entry.key());
            readEntry(entry.key(), entry.value(), map);
            path.pop_back();
        }
    }

    /// The member "type" picks the kind; a record that is of that kind already is updated in place.
    template <class Base>
    void read(const Json& json, Polymorphic<Base>& record) {
        if (!isUsable(json, json.is_object(), "an object"))
            return;
        const Json& type = jsonMember(json, "type");
        const long long kind =
            type.is_null() && record ? static_cast<int>(record->type) : jsonInteger(type).value_or(-1);
        if (!readKind(json, record, kind, typename Base::Kinds{}))
            expected("a known \"type\"", type);
    }

    template <DescribedRecord T>
    void read(const Json& json, T& record) {
        if (!isUsable(json, json.is_object(), "an object"))
            return;
        for (const auto& [key, value] : json.get_ref<const Json::object_t&>())
            if (!readField(record, key, value) && isStrict)
                report("unknown key \"" + key + '"');
    }

    /// False when the record has no field of that name.
    template <DescribedRecord T>
    bool readField(T& record, std::string_view name, const Json& json) {
        bool isKnown = false;
        forEachField(record, [&](std::string_view key, auto& field) {
            if (!isKnown && key == name) {
                isKnown = true;
                readChild(key, json, field);
            }
        });
        return isKnown;
    }

private:
    void readChild(std::string_view key, const Json& json, auto& value) {
        path.push_back(key);
        read(json, value);
        path.pop_back();
    }

    template <class Key, class T>
    void readEntry(const std::string& name, const Json& json, OrderedMap<Key, T>& map) {
        const std::size_t problemsBefore = found.size();
        Key key{};
        if constexpr (std::is_same_v<Key, std::string>)
            key = name;
        else
            readChild(kMapKeyOf<T>.field, jsonMember(json, kMapKeyOf<T>.field), key);
        if (json.is_null() || found.size() > problemsBefore)
            return;

        const bool isNew = !map.contains(key);
        if (!isNew && isStrict)
            return report("repeats an earlier entry");
        T& value = map[key];
        read(json, value);
        bool isUnusable = found.size() > problemsBefore && !(DescribedRecord<T> && json.is_object());
        if constexpr (requires { value.get(); })
            isUnusable = !value;
        if (isNew && isUnusable)
            map.erase(key);
    }

    template <class Base, class... Kinds>
    bool readKind(const Json& json, Polymorphic<Base>& record, long long kind, KindList<Kinds...>) {
        const auto readAs = [&]<class Kind>(std::type_identity<Kind>) {
            if (!record.template as<Kind>())
                record = Kind{};
            read(json, *record.template as<Kind>());
            return true;
        };
        long long index = 0;
        return ((index++ == kind && readAs(std::type_identity<Kinds>{})) || ...);
    }

    /// Null counts as absent, not as wrong.
    bool isUsable(const Json& json, bool hasRightType, std::string_view what);
    void expected(std::string_view what, const Json& got);
    void report(const std::string& problem);

    bool isStrict;
    std::vector<std::string_view> path;
    std::vector<std::string> found;
};

/// Reads by field name into `value` and logs what could not be used; true when all of it could.
template <class T>
bool readJson(const Json& json, T& value) {
    JsonReader reader;
    reader.read(json, value);
    return reader.logProblems();
}

/// A new value with its defaults, read by field name.
template <class T>
T fromJson(const Json& json) {
    T value{};
    readJson(json, value);
    return value;
}

/// The form that JsonReader reads. Fields that hold nothing are left out.
template <class T>
Json toJson(const T& value) {
    if constexpr (DescribedRecord<T>) {
        Json json = Json::object();
        auto& members = json.get_ref<Json::object_t&>();
        members.reserve(
            boost::mp11::mp_size<boost::describe::describe_members<T, boost::describe::mod_public |
                                                                          boost::describe::mod_inherited>>::value);
        forEachField(value, [&](std::string_view key, const auto& field) {
            if (Json member = toJson(field); !member.is_null())
                members.emplace_back(key, std::move(member));
        });
        return json;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (requires { value.has_value(); }) {
        return value ? toJson(*value) : Json();
    } else if constexpr (requires { value.template as<T>(); }) {
        return [&]<class... Kinds>(KindList<Kinds...>) {
            Json json;
            (void)((value.template as<Kinds>() && (json = toJson(*value.template as<Kinds>()), true)) || ...);
            return json;
        }(typename std::remove_cvref_t<decltype(*value)>::Kinds{});
    } else if constexpr (requires { value.keys(); }) {
        Json json = Json::object();
        auto& members = json.get_ref<Json::object_t&>();
        members.reserve(value.size());
        for (const auto& [key, entry] : value) {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(key)>, std::string>)
                members.emplace_back(key, toJson(entry));
            else
                members.emplace_back(kMapKeyOf<std::remove_cvref_t<decltype(entry)>>.prefix +
                                         std::to_string(static_cast<int>(key)),
                                     toJson(entry));
        }
        return json;
    } else if constexpr (boost::mp11::mp_similar<T, std::vector<int>>::value) {
        Json json = Json::array();
        for (const auto& element : value)
            json.push_back(toJson(element));
        return json;
    } else {
        return value;
    }
}

} // namespace spotkick
