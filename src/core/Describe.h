#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <array>
#include <optional>
#include <string_view>

namespace spotkick {

/// Says how records sit in a JSON object: they are found by their own `field` and written under `prefix` plus its
/// number.
struct MapKey {
    const char* field;
    const char* prefix;
};

/// Every member of an enumeration made with BOOST_DEFINE_ENUM_CLASS, in declared order.
template <class Enum>
constexpr auto enumValues() {
    return []<template <class...> class List, class... Member>(List<Member...>) {
        return std::array<Enum, sizeof...(Member)>{Member::value...};
    }(boost::describe::describe_enumerators<Enum>());
}

/// The member's name as written in the code, or "" for a number that names none.
template <class Enum>
const char* enumName(Enum value) {
    const char* name = "";
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto member) {
        if (member.value == value)
            name = member.name;
    });
    return name;
}

template <class Enum>
std::optional<Enum> enumFromName(std::string_view name) {
    for (const Enum value : enumValues<Enum>())
        if (name == enumName(value))
            return value;
    return std::nullopt;
}

template <class Enum>
std::optional<Enum> enumFromNumber(long long number) {
    for (const Enum value : enumValues<Enum>())
        if (number == static_cast<long long>(value))
            return value;
    return std::nullopt;
}

} // namespace spotkick
