#pragma once
// Dates as the records keep them. A DateTime is a local calendar date and time
// of day; a JsonDateTime is the stored form: a Windows-style file time (100 ns
// intervals since 1601-01-01 00:00 UTC), converted from local time when made
// and back to local time when read. As text it is {"value":N}.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace GameData {

struct DateTime {
    int Year = 1601;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Ticks = 0;  // 100 ns within the second, 0 .. 9'999'999

    bool operator==(const DateTime&) const = default;

    // Now as a local date, from the game clock (GameClock).
    static DateTime Now();
    // Days since 1970-01-01 of the calendar date; the time of day is ignored.
    int64_t DayNumber() const;
    // Whole calendar days from `earlier` to `later` (0 on the same day).
    static int64_t CalendarDaysBetween(const DateTime& later, const DateTime& earlier);
    // "2024-01-31 23:59:05"
    std::string ToString() const;
};

struct JsonDateTime {
    int64_t value = 0;

    bool operator==(const JsonDateTime&) const = default;

    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    // Seconds from 1601-01-01 to 1970-01-01.
    static constexpr int64_t UNIX_EPOCH_SECONDS = 11'644'473'600;

    static JsonDateTime FromDate(const DateTime& local);
    DateTime ToDate() const;

    std::string ToJsonText() const;
    // Nothing when the text is not an object with an integer "value".
    static std::optional<JsonDateTime> FromJsonText(std::string_view text);
};

}  // namespace GameData
