#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace Game {

// The footprint of one obstacle placement on the coarse grid: the cells it
// takes (offsets from the anchor cell) and where its pivot sits relative to
// the anchor cell's centre.
struct O_Grid {
    std::vector<engine::Vec2i> Target;
    engine::Vec2 centerOffset{0.0f};
};

}  // namespace Game
