#pragma once

#include "core/Describe.h"

#include <string>

namespace spotkick::model {

/// Why and for how long a player is banned. It counts by the device's clock, since a banned player gets no game data.
struct UserBanRecord {
    int startTime = 0;
    int totalTime = 0;
    std::string reason;

    int remainTime() const;
    std::string formattedRemainTime() const;
    static std::string formatRemainTime(int seconds);
};
BOOST_DESCRIBE_STRUCT(UserBanRecord, (), (startTime, totalTime, reason))

} // namespace spotkick::model
