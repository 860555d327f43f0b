/*
 * Gives the current time from one replaceable source shared by all callers, or from the system
 * clock while that source is empty.
 */
#include "data/GameClock.h"

namespace GameData {

namespace {
GameClock::Source& CurrentSource() {
    static GameClock::Source source;
    return source;
}
}  // namespace

GameClock::TimePoint GameClock::Now() {
    const Source& source = CurrentSource();
    return source ? source() : std::chrono::system_clock::now();
}

void GameClock::SetSource(Source source) {
    CurrentSource() = std::move(source);
}

}  // namespace GameData
