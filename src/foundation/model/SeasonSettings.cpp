/*
 * Turns the weekly end points in `endDates` into UNIX times, and board positions into results.
 * Both time queries parse the entries afresh on each call and pass over unreadable ones.
 * `getEndTime` searches forward day by day, while `periodAt` finds the nearest ends on both sides
 * of a moment.
 */
#include "foundation/model/SeasonSettings.h"

#include "foundation/model/DataProxy.h"
#include "foundation/text/TimeFormat.h"

#include <charconv>

namespace spotkick::model {

namespace {

constexpr int kDaysPerWeek = 7;
constexpr unsigned kHoursPerDay = 24;

struct EndPoint {
    unsigned weekday = 0;
    unsigned hour = 0;
};

std::optional<EndPoint> parseEndPoint(std::string_view text) {
    EndPoint point;
    const char* end = text.data() + text.size();
    const auto day = std::from_chars(text.data(), end, point.weekday);
    // The end check must come before `*day.ptr` is read. "3:18" passes; "3", "7:0" and "3:24"
    // don't.
    if (day.ec != std::errc() || day.ptr == end || *day.ptr != ':')
        return std::nullopt;
    const auto hour = std::from_chars(day.ptr + 1, end, point.hour);
    if (hour.ec != std::errc() || hour.ptr != end || point.weekday >= kDaysPerWeek || point.hour >= kHoursPerDay)
        return std::nullopt;
    return point;
}

} // namespace

int SeasonSettings::getEndTime(int startMonthlyDate) const {
    return getEndTime(startMonthlyDate, DataProxy::timeInSeconds());
}

int SeasonSettings::getEndTime(int startMonthlyDate, int now) const {
    const DateTime today = ConvertFromUnixTimestamp(now);
    const int midnight = now - now % kSecondsPerDay;
    for (int offset = 0; offset <= kDaysPerWeek; ++offset) {
        // A season doesn't end on the day of the month it began. With the one entry "0:12", on a
        // Sunday that is also the start date, offset 0 is skipped and offset 7 gives noon a week
        // later, so the loop must include 7.
        if (today.day + offset == startMonthlyDate)
            continue;
        for (const std::string& entry : endDates)
            if (const auto point = parseEndPoint(entry);
                point && std::cmp_equal(point->weekday, (today.weekday + offset) % kDaysPerWeek))
                return midnight + offset * kSecondsPerDay + static_cast<int>(point->hour) * kSecondsPerHour;
    }
    return -1;
}

std::optional<SeasonPeriod> SeasonSettings::periodAt(int now) const {
    constexpr int kWeek = kDaysPerWeek * kSecondsPerDay;
    const int sunday = now - now % kSecondsPerDay - ConvertFromUnixTimestamp(now).weekday * kSecondsPerDay;
    std::optional<SeasonPeriod> period;
    for (const std::string& entry : endDates) {
        const auto point = parseEndPoint(entry);
        if (!point)
            continue;
        const int thisWeek = sunday + static_cast<int>(point->weekday * kSecondsPerDay + point->hour * kSecondsPerHour);
        // The latest pass of this end; a moment exactly on it belongs to the new season. With
        // "0:12" and "3:12" on a Tuesday, the period runs from Sunday noon to Wednesday noon.
        const int last = thisWeek <= now ? thisWeek : thisWeek - kWeek;
        period = period ? SeasonPeriod{std::max(period->startTime, last), std::min(period->endTime, last + kWeek)}
                        : SeasonPeriod{last, last + kWeek};
    }
    return period;
}

SeasonResult SeasonSettings::resultAt(int position) const {
    // With limits 2 and 6, positions 0 to 2 rise, 3 to 6 stay and 7 falls.
    if (position <= membersLevelupPos)
        return SeasonResult::Promote;
    return position <= membersStayinPos ? SeasonResult::Stays : SeasonResult::Relegate;
}

} // namespace spotkick::model
