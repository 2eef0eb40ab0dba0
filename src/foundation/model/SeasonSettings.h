#pragma once

#include "foundation/model/SeasonMemberRecord.h"

#include <vector>

namespace spotkick::model {

/// The time from one end of a season to the next.
struct SeasonPeriod {
    int startTime = 0;
    int endTime = 0;
};

/// When the seasons of players, or of clubs, end and how their boards are cut.
struct SeasonSettings {
    std::vector<std::string> endDates; ///< "D:H": the day of the week from Sunday as 0, and the hour in UTC.
    int memberLimit = 0;
    int membersLevelupPos = 0; ///< The last position, from 0, that moves up.
    int membersStayinPos = 0;  ///< The last position that stays.
    int levelCount = 0;
    bool isActive = false;

    /// The end of a season that began on that day of the month, or -1. It may lie earlier today.
    int getEndTime(int startMonthlyDate) const;
    int getEndTime(int startMonthlyDate, int now) const;
    /// The season that runs at that moment; none without a readable end date.
    std::optional<SeasonPeriod> periodAt(int now) const;
    /// The zone that a position lies in.
    SeasonResult resultAt(int position) const;
};
BOOST_DESCRIBE_STRUCT(SeasonSettings, (),
                      (endDates, memberLimit, membersLevelupPos, membersStayinPos, levelCount, isActive))

} // namespace spotkick::model
