#include "ads/LoadRetry.h"

#include <algorithm>

namespace ADS {

float LoadRetry::DelaySeconds(int attempt) {
    const int exponent = std::clamp(attempt, 1, MAX_EXPONENT);
    return static_cast<float>(1 << exponent);
}

void LoadRetry::Failed(double now) {
    ++attempt;
    dueAt_ = now + DelaySeconds(attempt);
}

bool LoadRetry::TakeDue(double now) {
    if (dueAt_ < 0.0 || now + 1e-6 < dueAt_) return false;
    dueAt_ = -1.0;
    return true;
}

}  // namespace ADS
