#pragma once
// The wall clock of the meta-game (daily gift, play in a row). Tests replace
// it; the developer test date replaces "today" in the day rules on top of it.
#include <chrono>
#include <functional>

namespace GameData {

class GameClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using Source = std::function<TimePoint()>;

    static TimePoint Now();
    // Replaces the system clock; an empty source restores it. Main thread only.
    static void SetSource(Source source);
};

// Sets a clock for the life of a scope (tests).
class ScopedGameClock {
public:
    explicit ScopedGameClock(GameClock::Source source) { GameClock::SetSource(std::move(source)); }
    ~ScopedGameClock() { GameClock::SetSource({}); }
    ScopedGameClock(const ScopedGameClock&) = delete;
    ScopedGameClock& operator=(const ScopedGameClock&) = delete;
};

}  // namespace GameData
