/*
 * Splits lengths of time into clock parts and turns them, or a date's month, into text.
 * `TimeParts` does the division for both duration formatters, which then choose the parts to show.
 * Dates are worked out in UTC, while month names come from ICU's symbols for the current culture.
 */
#include "foundation/text/TimeFormat.h"

#include "foundation/text/Culture.h"
#include "foundation/text/Translate.h"

#include <unicode/dtfmtsym.h>

#include <algorithm>
#include <ctime>

#include <fmt/core.h>

namespace spotkick {

namespace {

std::string monthName(int month, icu::DateFormatSymbols::DtWidthType width) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(currentCulture(), status);
    int32_t count = 0;
    // The standalone form suits a month named without a day, which differs in languages such as
    // Russian. The array belongs to `symbols` and must not outlive it.
    const icu::UnicodeString* names = symbols.getMonths(count, icu::DateFormatSymbols::STANDALONE, width);
    return month >= 1 && month <= count ? toUtf8(names[month - 1]) : "";
}

} // namespace

TimeParts::TimeParts(long long totalSeconds) {
    const long long total = std::max(0LL, totalSeconds);
    // Each remainder drops the larger units: 93,784 seconds give 1 day, 2 hours, 3 minutes and 4
    // seconds.
    days = static_cast<int>(total / kSecondsPerDay);
    hours = static_cast<int>(total % kSecondsPerDay / kSecondsPerHour);
    minutes = static_cast<int>(total % kSecondsPerHour / kSecondsPerMinute);
    seconds = static_cast<int>(total % kSecondsPerMinute);
}

long long ConvertToUnixTimestamp(std::chrono::system_clock::time_point moment) {
    // `floor` goes to the earlier second, so half a second before 1970 gives -1, where a plain
    // cast would give 0.
    return std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count();
}

DateTime ConvertFromUnixTimestamp(long long seconds) {
    constexpr int kFirstYear = 1900;
    const std::time_t time = seconds;
    std::tm utc{};
    gmtime_r(&time, &utc);
    // `tm` counts years from 1900 and months from 0.
    return {utc.tm_year + kFirstYear, utc.tm_mon + 1, utc.tm_mday, utc.tm_wday, utc.tm_hour, utc.tm_min, utc.tm_sec};
}

std::string ToMonthName(const DateTime& date) {
    return monthName(date.month, icu::DateFormatSymbols::WIDE);
}

std::string ToShortMonthName(const DateTime& date) {
    return monthName(date.month, icu::DateFormatSymbols::ABBREVIATED);
}

std::string ToTimeRemainStandard(long long seconds) {
    const TimeParts left(seconds);
    if (left.days > 0)
        return Translate("SHORT_DAYS", left.days) + " " + Translate("SHORT_HOURS", left.hours);
    if (left.hours > 0)
        return Translate("SHORT_HOURS", left.hours) + " " + Translate("SHORT_MINUTES", left.minutes);
    // Reached only without days or hours, so this covers anything under 60 seconds, negative
    // lengths included.
    if (left.minutes == 0)
        return TranslateUpper("FINISHES_SOON");
    const std::string minutes = Translate("SHORT_MINUTES", left.minutes);
    return left.seconds > 0 ? minutes + " " + Translate("SHORT_SECONDS", left.seconds) : minutes;
}

std::string ToHoursAndMinutes(long long seconds) {
    const TimeParts parts(seconds);
    // 90,300 seconds, a day and 65 minutes, give "01:05".
    return fmt::format("{:02}:{:02}", parts.hours, parts.minutes);
}

} // namespace spotkick
