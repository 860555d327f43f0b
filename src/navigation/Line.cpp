/*
 * Builds the line through a point at right angles to the walker's approach. Example: pointOnLine
 * (0, 5) seen from (0, 2) gives a nearly level line.
 */
#include "navigation/Line.h"

namespace AStar {

Line::Line(const engine::Vec2& pointOnLine, const engine::Vec2& pointPerpendicularToLine) {
    float dx = pointOnLine.x - pointPerpendicularToLine.x;
    float dy = pointOnLine.y - pointPerpendicularToLine.y;
    gradientPerpendicular = dx == 0.0f ? verticalLineGradient : dy / dx;
    gradient = gradientPerpendicular == 0.0f ? verticalLineGradient : -1.0f / gradientPerpendicular;
    y_intercept = pointOnLine.y - gradient * pointOnLine.x;
    pointOnLine_1 = pointOnLine;
    pointOnLine_2 = pointOnLine + engine::Vec2(1.0f, gradient);
    // GetSide reads both points on the line, so they must be set before this.
    approachSide = false;
    approachSide = GetSide(pointPerpendicularToLine);
}

}  // namespace AStar
