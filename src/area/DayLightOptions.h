#pragma once
#include "engine/core/Math.h"

namespace Game {

// The sun for one weather.
struct DayLightOptions {
    engine::Color color{1.0f};
    // Euler angles in degrees.
    engine::Vec3 rotation{50.0f, -30.0f, 0.0f};
    float shadowStrengh = 1.0f;
};

}  // namespace Game
