#pragma once

#include "core/Describe.h"

namespace spotkick::model {

/// A price in the game's two currencies.
struct RequirementData {
    int golds = 0;
    int diamonds = 0;

    bool operator==(const RequirementData&) const = default;
};
BOOST_DESCRIBE_STRUCT(RequirementData, (), (golds, diamonds))

} // namespace spotkick::model
