/*
 * Keeps colour keys sorted by time and blends linearly between the two around t. Evaluate relies
 * on that order, which SetKeys establishes for both ways of giving keys.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace engine {

Gradient::Gradient(std::initializer_list<Key> keys) {
    SetKeys(std::vector<Key>(keys));
}

void Gradient::SetKeys(std::vector<Key> keys) {
    // Stable, so two keys at one time keep their given order and make a hard step from the first
    // colour to the second.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    keys_ = std::move(keys);
}

Color Gradient::Evaluate(float t) const {
    if (keys_.empty()) return Color(1.0f);
    if (t <= keys_.front().time) return keys_.front().color;
    if (t >= keys_.back().time) return keys_.back().color;
    for (size_t i = 1; i < keys_.size(); ++i) {
        const Key& b = keys_[i];
        if (t <= b.time) {
            const Key& a = keys_[i - 1];
            float span = b.time - a.time;
            // With keys at 0.2 and 0.6, t = 0.3 gives f = 0.25.
            float f = span > 0.0f ? (t - a.time) / span : 1.0f;
            return a.color + (b.color - a.color) * f;
        }
    }
    return keys_.back().color;
}

}  // namespace engine
