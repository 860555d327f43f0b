#include "arena/SeasonName.h"

namespace arena {

std::string SeasonNameForYear(int year) { return "SEASON " + std::to_string(year); }

std::string SeasonNameAt(std::chrono::system_clock::time_point when) {
    const auto days = std::chrono::floor<std::chrono::days>(when);
    const std::chrono::year_month_day date{days};
    return SeasonNameForYear(static_cast<int>(date.year()));
}

std::string CurrentSeasonName() { return SeasonNameAt(std::chrono::system_clock::now()); }

}  // namespace arena
