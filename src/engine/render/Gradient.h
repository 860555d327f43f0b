#pragma once
// A colour that changes over a 0..1 parameter: keys of (time, RGBA) with linear
// blending between them; before the first key and after the last the end keys hold.
#include <initializer_list>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Gradient {
public:
    struct Key {
        float time;
        Color color;
    };

    Gradient() = default;
    // Keys in any order; they are sorted by time.
    Gradient(std::initializer_list<Key> keys);
    static Gradient Constant(const Color& c) { return Gradient{{0.0f, c}}; }
    // Fades from `from` to `to`.
    static Gradient Fade(const Color& from, const Color& to) { return Gradient{{0.0f, from}, {1.0f, to}}; }

    void SetKeys(std::vector<Key> keys);
    const std::vector<Key>& Keys() const { return keys_; }
    // White when there are no keys.
    Color Evaluate(float t) const;

private:
    std::vector<Key> keys_;
};

}  // namespace engine
