#pragma once
// Requests per key (an address or a player) per minute, counted in fixed
// one-minute windows. A limit of 0 lets everything through.
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace arena {

class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    explicit RateLimiter(int perMinute) : perMinute_(perMinute) {}

    // Counts the request; false when the key is over its limit this minute.
    bool Allow(const std::string& key, Clock::time_point now = Clock::now());
    int PerMinute() const { return perMinute_; }

private:
    int perMinute_;
    std::mutex mutex_;
    int64_t window_ = -1;
    std::unordered_map<std::string, int> counts_;
};

}  // namespace arena
