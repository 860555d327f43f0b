#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "navigation/Line.h"

namespace AStar {

// Waypoints of a found path with a turn boundary before each one.
class Path {
public:
    Path() = default;
    Path(const std::vector<engine::Vec3>& waypoints, const engine::Vec3& startPos, float turnDst);

    std::vector<engine::Vec3> lookPoints;
    std::vector<Line> turnBoundaries;
    int finishLineIndex = -1;
};

}  // namespace AStar
