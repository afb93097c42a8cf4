/*
 * Turns a calendar reading into seconds since 1970 and back, through a whole day number.
 * CalendarSeconds adds the time of day to that number; FromCalendarSeconds splits it off again, so
 * differences across months and leap years are plain subtraction.
 */
#include "engine/device/LocalDateTime.h"

#include <cmath>

namespace eng {

namespace {
// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years start in March here, so a leap day falls at the end. For 2000-03-01, era is 5 and doe
    // 0, giving 5 * 146097 - 719468 = 11017.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}
}  // namespace

double LocalDateTime::CalendarSeconds() const {
    const int64_t days = DaysFromCivil(year, month, day);
    const int64_t whole = days * 86400 + int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
    return static_cast<double>(whole) + millisecond / 1000.0;
}

LocalDateTime LocalDateTime::FromCalendarSeconds(double seconds) {
    const double floorSeconds = std::floor(seconds);
    auto whole = static_cast<int64_t>(floorSeconds);
    int64_t days = whole / 86400;
    int64_t rest = whole % 86400;
    // Division truncates toward zero, so times before 1970 leave a negative rest: -1 becomes day
    // -1 with rest 86399, which is 1969-12-31 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    LocalDateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    t.millisecond = static_cast<int>(std::lround((seconds - floorSeconds) * 1000.0));
    // A fraction such as 0.9996 rounds to 1000; it is capped, not carried into the seconds.
    if (t.millisecond > 999) t.millisecond = 999;
    return t;
}

}  // namespace eng
