#pragma once

#include "platform/wire/RelayMessages.h"

#include <compare>
#include <string_view>

namespace spotkick::platform {

/// A condition on a room's listed properties: comparisons joined by AND, as in `C0 >= 3 AND C2 != 'it''s'`.
class RoomFilter {
public:
    /// Makes any text a literal that cannot change the form of the condition around it.
    static std::string quote(std::string_view text);

    /// Knows =, !=, <, <=, > and >=. The empty condition matches every room.
    static std::optional<RoomFilter> parse(std::string_view condition);

    /// A property that is missing, or is a number where a text is asked for, fails its comparison.
    bool matches(const RoomProperties& properties) const;

private:
    struct Comparison {
        std::string property;
        bool (*holds)(std::partial_ordering);
        RoomProperty value;
    };

    std::vector<Comparison> comparisons;
};

} // namespace spotkick::platform
