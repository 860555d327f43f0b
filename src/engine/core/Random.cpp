/*
 * Generates a repeatable stream of 32-bit draws from a seed and shapes it into integers, floats,
 * points and rotations. Everything is built on NextU32, which advances state_, so the number and
 * order of calls decide all later results. Some methods reject and redraw, so they use a varying
 * number of draws.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {

// PCG32 (XSH RR): small, fast and the same on every platform.
void Random::InitState(uint64_t seed) {
    seed_ = seed;
    state_ = 0;
    // The increment must be odd for the generator to run through all 2^64 states.
    inc_ = (seed << 1u) | 1u;
    NextU32();
    state_ += 0x853c49e6748fea9bULL ^ seed;
    NextU32();
}

uint32_t Random::NextU32() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    // The mask turns the shift by 32 at rot 0, which would be undefined, into a shift by 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

// The high half of draw * span is the offset. Range(1, 7) with draw 2147483649 gives 3 * 2^32 + 6,
// so the result is 1 + 3 = 4. An empty range uses up no draw.
int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Lemire's multiply-shift with rejection: unbiased.
    uint64_t m = static_cast<uint64_t>(NextU32()) * span;
    auto low = static_cast<uint32_t>(m);
    if (low < span) {
        // Equals 2^32 mod span, the surplus that would favour some results; for span 6 it is 4, so
        // low halves 0 to 3 are redrawn.
        uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = static_cast<uint64_t>(NextU32()) * span;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(m >> 32u));
}

float Random::Value() {
    // 24 bits over [0, 2^24] so that both 0 and 1 can come out.
    uint32_t r = NextU32() % ((1u << 24u) + 1u);
    return static_cast<float>(r) / static_cast<float>(1u << 24u);
}

float Random::Range(float minInclusive, float maxInclusive) {
    float t = Value();
    return minInclusive + (maxInclusive - minInclusive) * t;
}

Vec2 Random::InsideUnitCircle() {
    for (;;) {
        Vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        Vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Quat Random::Rotation() {
    // Shoemake's uniform quaternion.
    float u1 = Value();
    float u2 = Value() * 6.28318530718f;
    float u3 = Value() * 6.28318530718f;
    float a = std::sqrt(1.0f - u1);
    float b = std::sqrt(u1);
    return glm::normalize(Quat(a * std::cos(u2), b * std::sin(u3), b * std::cos(u3), a * std::sin(u2)));
}

Random& SharedRandom() {
    static Random shared(1);
    return shared;
}

}  // namespace engine
