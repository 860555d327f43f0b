#include "arena/RateLimiter.h"

namespace arena {

bool RateLimiter::Allow(const std::string& key, Clock::time_point now) {
    if (perMinute_ <= 0) return true;
    const int64_t window = std::chrono::duration_cast<std::chrono::minutes>(now.time_since_epoch()).count();
    std::lock_guard lock(mutex_);
    // A new minute forgets every count, so the table never outgrows one minute's callers.
    if (window != window_) {
        window_ = window;
        counts_.clear();
    }
    int& count = counts_[key];
    if (count >= perMinute_) return false;
    ++count;
    return true;
}

}  // namespace arena
