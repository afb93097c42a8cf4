#pragma once
// A wall-clock reading of local time, as the player's device shows it.

#include <cstdint>

namespace eng {

struct LocalDateTime {
    int year = 2000, month = 1, day = 1;  // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;
    int millisecond = 0;

    // Seconds from 1970-01-01 00:00 of the same calendar, ignoring time zones: the difference
    // of two readings is what the clock face moved, seasonal time changes included.
    double CalendarSeconds() const;
    static LocalDateTime FromCalendarSeconds(double seconds);
    bool operator==(const LocalDateTime&) const = default;
};

// a - b in seconds of the clock face.
inline double SecondsBetween(const LocalDateTime& a, const LocalDateTime& b) {
    return a.CalendarSeconds() - b.CalendarSeconds();
}

}  // namespace eng
