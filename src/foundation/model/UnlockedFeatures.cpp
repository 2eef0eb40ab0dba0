/*
 * Looks up unlock flags by their member names through Boost.Describe, so a flag must be in the
 * struct's describe list to be found. The queries and `unlock` share one lookup but treat an
 * unknown name differently.
 */
#include "foundation/model/UnlockedFeatures.h"

#include <boost/describe/members.hpp>

namespace spotkick::model {

namespace {

using Flags = boost::describe::describe_members<UnlockedFeatures, boost::describe::mod_public>;

// Compares names exactly, case included, and gives a null member pointer when none matches.
bool UnlockedFeatures::*flagNamed(std::string_view name) {
    bool UnlockedFeatures::*found = nullptr;
    boost::mp11::mp_for_each<Flags>([&](auto flag) {
        if (name == flag.name)
            found = flag.pointer;
    });
    return found;
}

} // namespace

std::vector<std::string_view> UnlockedFeatures::names() {
    std::vector<std::string_view> all;
    boost::mp11::mp_for_each<Flags>([&](auto flag) { all.emplace_back(flag.name); });
    return all;
}

bool UnlockedFeatures::has(std::string_view name) const {
    const auto flag = flagNamed(name);
    return flag && this->*flag;
}

// A power-up without a flag of its own counts as unlocked, whereas an unknown name in the other
// overload counts as locked.
bool UnlockedFeatures::has(PowerupType type) const {
    const auto flag = flagNamed(enumName(type));
    return !flag || this->*flag;
}

void UnlockedFeatures::unlock(std::string_view name) {
    if (const auto flag = flagNamed(name))
        this->*flag = true;
}

} // namespace spotkick::model
