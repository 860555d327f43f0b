#pragma once
#include "engine/core/Math.h"

namespace AStar {

// A line in the ground plane (x, z taken as 2-D x, y) across a path: the
// walker has crossed it once it is on the far side from where it came.
struct Line {
    static constexpr float verticalLineGradient = 100000.0f;

    Line() = default;
    Line(const engine::Vec2& pointOnLine, const engine::Vec2& pointPerpendicularToLine);

    bool GetSide(const engine::Vec2& p) const {
        return (p.x - pointOnLine_1.x) * (pointOnLine_2.y - pointOnLine_1.y) >
               (p.y - pointOnLine_1.y) * (pointOnLine_2.x - pointOnLine_1.x);
    }
    bool HasCrossedLine(const engine::Vec2& p) const { return GetSide(p) != approachSide; }

    float gradient = 0.0f;
    float y_intercept = 0.0f;
    engine::Vec2 pointOnLine_1{0.0f};
    engine::Vec2 pointOnLine_2{0.0f};
    float gradientPerpendicular = 0.0f;
    bool approachSide = false;
};

}  // namespace AStar
