/*
 * Converts between local calendar dates and the stored count of 100 ns intervals, and between that
 * count and its JSON text. FromDate and ToDate go through the C library, so their results depend
 * on the device's time zone; Now reuses ToDate for the same reason. Day numbers are pure calendar
 * arithmetic without a time zone, so a daylight saving change cannot shift a difference in days.
 */
#include "data/JsonDateTime.h"

#include <cstdio>
#include <ctime>

#include <nlohmann/json.hpp>

#include "data/GameClock.h"

namespace GameData {

namespace {

// C++ division rounds toward zero, this rounds down: -1 / 12 is 0, but FloorDiv(-1, 12) is -1.
// That keeps remainders from going negative for a positive divisor.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last; January and February therefore
    // belong to the year before.
    y -= m <= 2;
    const int64_t era = FloorDiv(y, 400);
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year, from 0: 1 April gives (153 * 1 + 2) / 5 + 1 - 1 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year era has 146097 days, and 719468 moves day 0 to 1970-01-01, for which era 4 and
    // day 135080 give exactly 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

}  // namespace

DateTime DateTime::Now() {
    auto now = GameClock::Now();
    auto ticks = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(
                     now.time_since_epoch())
                     .count();
    return JsonDateTime{ticks + JsonDateTime::UNIX_EPOCH_SECONDS * JsonDateTime::TICKS_PER_SECOND}.ToDate();
}

int64_t DateTime::DayNumber() const {
    // A date with an out-of-range month is normalised like the C library does.
    int64_t y = Year + FloorDiv(Month - 1, 12);
    // Month 14 of 2023 becomes month 2 of 2024, and month 0 becomes month 12 of the year before.
    auto m = static_cast<unsigned>(Month - 1 - 12 * FloorDiv(Month - 1, 12) + 1);
    // The day is added as an offset, so 32 January counts as 1 February.
    return DaysFromCivil(y, m, 1) + (Day - 1);
}

int64_t DateTime::CalendarDaysBetween(const DateTime& later, const DateTime& earlier) {
    return later.DayNumber() - earlier.DayNumber();
}

std::string DateTime::ToString() const {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", Year, Month, Day, Hour, Minute, Second);
    return text;
}

JsonDateTime JsonDateTime::FromDate(const DateTime& local) {
    std::tm tm{};
    tm.tm_year = local.Year - 1900;
    tm.tm_mon = local.Month - 1;
    tm.tm_mday = local.Day;
    tm.tm_hour = local.Hour;
    tm.tm_min = local.Minute;
    tm.tm_sec = local.Second;
    tm.tm_isdst = -1;  // let the time zone rules decide
    std::time_t utc = std::mktime(&tm);
    // std::tm holds whole seconds only, so the ticks are added separately.
    return JsonDateTime{(static_cast<int64_t>(utc) + UNIX_EPOCH_SECONDS) * TICKS_PER_SECOND + local.Ticks};
}

DateTime JsonDateTime::ToDate() const {
    // Rounding down keeps the ticks within 0 to 9'999'999 even for a negative value.
    const int64_t seconds = FloorDiv(value, TICKS_PER_SECOND);
    const int64_t ticks = value - seconds * TICKS_PER_SECOND;
    auto utc = static_cast<std::time_t>(seconds - UNIX_EPOCH_SECONDS);
    std::tm tm{};
    // A time the C library cannot express gives the default date, 1601-01-01.
    if (localtime_r(&utc, &tm) == nullptr) return DateTime{};
    return DateTime{tm.tm_year + 1900, tm.tm_mon + 1,          tm.tm_mday, tm.tm_hour, tm.tm_min,
                    tm.tm_sec,         static_cast<int>(ticks)};
}

std::string JsonDateTime::ToJsonText() const {
    return nlohmann::json{{"value", value}}.dump();
}

std::optional<JsonDateTime> JsonDateTime::FromJsonText(std::string_view text) {
    try {
        nlohmann::json j = nlohmann::json::parse(text);
        if (!j.is_object()) return std::nullopt;
        auto it = j.find("value");
        if (it == j.end() || !it->is_number_integer()) return std::nullopt;
        // A larger number would turn negative when read as int64_t, so it is refused instead.
        if (it->is_number_unsigned() && it->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
            return std::nullopt;
        return JsonDateTime{it->get<int64_t>()};
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace GameData
