/*
 * Gives each waypoint a boundary line that lies turnDst before it, except the last, whose line
 * runs through the waypoint itself.
 */
#include "navigation/Path.h"

namespace AStar {

namespace {
engine::Vec2 ToV2(const engine::Vec3& v) { return engine::Vec2(v.x, v.z); }
}  // namespace

Path::Path(const std::vector<engine::Vec3>& waypoints, const engine::Vec3& startPos, float turnDst) {
    lookPoints = waypoints;
    const int n = static_cast<int>(waypoints.size());
    turnBoundaries.resize(static_cast<size_t>(n));
    finishLineIndex = n - 1;
    engine::Vec2 previous = ToV2(startPos);
    for (int i = 0; i < n; ++i) {
        engine::Vec2 current = ToV2(waypoints[static_cast<size_t>(i)]);
        engine::Vec2 delta = current - previous;
        float len = glm::length(delta);
        // A waypoint on top of the previous point gets a zero direction instead of a division by
        // zero.
        engine::Vec2 direction = len > 0.00001f ? delta / len : engine::Vec2(0.0f);
        engine::Vec2 boundaryPoint = i == finishLineIndex ? current : current - direction * turnDst;
        // Shifting the reference point back by turnDst too keeps it behind the boundary, even when
        // the waypoint is nearer than turnDst.
        turnBoundaries[static_cast<size_t>(i)] = Line(boundaryPoint, previous - direction * turnDst);
        previous = boundaryPoint;
    }
}

}  // namespace AStar
