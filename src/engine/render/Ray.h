#pragma once
#include "engine/core/Math.h"

namespace engine {

// A half-line: the ray of a tap through a camera, or a query of the physics world.
struct Ray {
    Vec3 origin{0.0f};
    // Unit length.
    Vec3 direction{0.0f, 0.0f, 1.0f};

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
