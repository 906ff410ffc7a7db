/*
 * Converts between text and ticks by way of a day count from 1970-01-01. Parsing checks the shape,
 * the digits and the calendar before any arithmetic, then adds the time of day and moves to the
 * tick epoch; formatting undoes these steps in reverse order. No time zone is applied in either
 * direction.
 */
#include "app/iso_date_time.h"

#include <cstdio>

#include "engine/app/clock.h"

namespace fletchwold {
namespace {

constexpr int64_t kTicksPerSecond = fw::Clock::kTicksPerSecond;
constexpr int64_t kSecondsPerDay = 86400;
// 400 years of 365 days plus 97 leap days, after which the calendar repeats.
constexpr int64_t kDaysPer400Years = 146097;

// Days from 1970-01-01 to the given civil date (counting years from March puts the leap day last).
int64_t DaysFromCivil(int64_t year, int month, int day) {
    // January and February count as the end of the previous year.
    year -= month <= 2 ? 1 : 0;
    // Division truncates toward zero, so negative years are shifted first to round down: -1 falls
    // in era -1 as year 399.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    // Five months from March take 153 days, which the formula spreads correctly: April 1 gives
    // (153 + 2) / 5 = 31, the length of March.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // The offset makes 1970-01-01 day 0: era 4 gives 584388 days, and day 135080 of that era
    // brings the sum to 719468.
    return era * kDaysPer400Years + dayOfEra - 719468;
}

void CivilFromDays(int64_t days, int64_t& year, int& month, int& day) {
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - (kDaysPer400Years - 1)) / kDaysPer400Years;
    const int64_t dayOfEra = days - era * kDaysPer400Years;
    // The corrections take out leap days so that the last day of a cycle stays in its year: 146096
    // - 100 + 4 - 1 = 145999, and divided by 365 that is 399, not 400.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

// The month must already be 1 to 12, since it indexes the table; ParseTicks tests that first.
int DaysInMonth(int64_t year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Reads exactly `width` digits at `text[at]`.
std::optional<int> Field(std::string_view text, size_t at, size_t width) {
    int value = 0;
    for (size_t i = at; i < at + width; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

// The length is tested before anything is indexed, so neither the separator checks nor Field can
// read past the text.
std::optional<int64_t> IsoDateTime::ParseTicks(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SS
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    const auto year = Field(text, 0, 4), month = Field(text, 5, 2), day = Field(text, 8, 2);
    const auto hour = Field(text, 11, 2), minute = Field(text, 14, 2), second = Field(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    if (*year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month) ||
        *hour > 23 || *minute > 59 || *second > 59) {
        return std::nullopt;
    }
    const int64_t seconds =
        DaysFromCivil(*year, *month, *day) * kSecondsPerDay + *hour * 3600 + *minute * 60 + *second;
    return fw::Clock::kUnixEpochTicks + seconds * kTicksPerSecond;
}

std::string IsoDateTime::FormatTicks(int64_t ticks) {
    int64_t seconds = (ticks - fw::Clock::kUnixEpochTicks) / kTicksPerSecond;
    // Rounds down before 1970: one tick before the epoch becomes second -1, then day -1 at second
    // 86399, which is 1969-12-31T23:59:59.
    if ((ticks - fw::Clock::kUnixEpochTicks) % kTicksPerSecond < 0) --seconds;
    int64_t days = seconds / kSecondsPerDay;
    int64_t secondOfDay = seconds % kSecondsPerDay;
    if (secondOfDay < 0) {
        secondOfDay += kSecondsPerDay;
        --days;
    }
    int64_t year = 0;
    int month = 0, day = 0;
    CivilFromDays(days, year, month, day);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04lld-%02d-%02dT%02d:%02d:%02d", static_cast<long long>(year),
                  month, day, static_cast<int>(secondOfDay / 3600), static_cast<int>(secondOfDay / 60 % 60),
                  static_cast<int>(secondOfDay % 60));
    return buffer;
}

}  // namespace fletchwold
