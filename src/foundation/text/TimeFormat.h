#pragma once

#include <chrono>
#include <string>

namespace spotkick {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

/// A length of time split as a clock shows it; a negative one counts as 0.
struct TimeParts {
    explicit TimeParts(long long totalSeconds);

    int days;
    int hours;
    int minutes;
    int seconds;
};

/// A moment in UTC.
struct DateTime {
    int year = 1970;
    int month = 1;   ///< From 1.
    int day = 1;     ///< Of the month, from 1.
    int weekday = 0; ///< From Sunday as 0.
    int hour = 0;
    int minute = 0;
    int second = 0;
};

long long ConvertToUnixTimestamp(std::chrono::system_clock::time_point moment);
DateTime ConvertFromUnixTimestamp(long long seconds);

std::string ToMonthName(const DateTime& date);
std::string ToShortMonthName(const DateTime& date);

/// A length of time in its two largest units, such as "2h 5m". model::ToTimeRemainUntil counts down to a moment.
std::string ToTimeRemainStandard(long long seconds);
/// Such as "05:07"; whole days are left out.
std::string ToHoursAndMinutes(long long seconds);

} // namespace spotkick
