#pragma once
// The engine's one seeded random generator. Every random draw of the game goes
// through it so that a battle started with the same seed replays identically.
// The draws are defined here bit for bit (no std distributions, whose results
// differ between standard libraries).
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) { InitState(seed); }

    void InitState(uint64_t seed);
    uint64_t Seed() const { return seed_; }

    // Raw 32 random bits.
    uint32_t NextU32();
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1], both ends included.
    float Value();
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    // A uniformly distributed rotation.
    Quat Rotation();

private:
    uint64_t seed_ = 0;
    uint64_t state_ = 0;
    uint64_t inc_ = 0;
};

// The shared generator: the engine seeds it at start-up (--seed); all game draws use it.
Random& SharedRandom();

}  // namespace engine
