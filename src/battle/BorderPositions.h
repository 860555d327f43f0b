#pragma once
#include "engine/core/Math.h"

namespace Game {

// Centre lines of the four border walls of the battle area.
struct BorderPositions {
    engine::Vec3 RIGHT{0.0f};
    engine::Vec3 LEFT{0.0f};
    engine::Vec3 TOP{0.0f};
    engine::Vec3 BOTTOM{0.0f};
};

}  // namespace Game
