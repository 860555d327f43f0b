#pragma once
// How the current world arena season is named. The game and the server share
// this rule so that a client always reads and writes the season its server
// holds: a season is a calendar year in UTC, "SEASON 2027" from the first
// second of 1 January 2027 UTC to the last of 31 December.
#include <chrono>
#include <string>

namespace arena {

std::string SeasonNameForYear(int year);
// The season at a given moment (UTC calendar year).
std::string SeasonNameAt(std::chrono::system_clock::time_point when);
// The season now, by the machine clock.
std::string CurrentSeasonName();

}  // namespace arena
