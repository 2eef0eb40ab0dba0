/*
 * Works out what is left of a ban from its start and length, and words it for display.
 */
#include "foundation/model/UserBanRecord.h"

#include "foundation/text/TimeFormat.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>

namespace spotkick::model {

int UserBanRecord::remainTime() const {
    // The leading `0LL` makes the whole sum 64-bit, so a huge `totalTime` can't overflow; the
    // clamp then turns an expired ban into 0.
    const long long left = 0LL + startTime + totalTime - ConvertToUnixTimestamp(std::chrono::system_clock::now());
    return static_cast<int>(std::clamp<long long>(left, 0, INT_MAX));
}

std::string UserBanRecord::formattedRemainTime() const {
    return formatRemainTime(remainTime());
}

std::string UserBanRecord::formatRemainTime(int seconds) {
    const TimeParts left(seconds);
    // Parts of 1, 2, 3 and 4 give "1 days 02:03:04 left".
    return fmt::format("{} days {:02}:{:02}:{:02} left", left.days, left.hours, left.minutes, left.seconds);
}

} // namespace spotkick::model
