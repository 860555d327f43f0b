#include "navigation/AreaData.h"

#include <cmath>

#include "foundation/Constants.h"

namespace AStar {

namespace {
// Nearest integer, ties to even, in double precision.
int RoundHalfEven(double v) {
    double r = std::nearbyint(v);  // the default rounding mode rounds ties to even
    return static_cast<int>(r);
}
}  // namespace

void AreaData::SetGridDatas() {
    using Constants::PathConstants;
    const float nodeRadius = PathConstants::NODE_RADIUS;
    const float width = AreaDimension.x;
    const float depth = AreaDimension.y;

    AreaDiagonalDistance = std::sqrt(width * width + depth * depth);
    GridLenght = 2.0f * nodeRadius;
    GridWorldSize = engine::Vec2(width, depth + 4.0f * nodeRadius);

    GridCountX = RoundHalfEven(static_cast<double>(width) / static_cast<double>(GridLenght));
    GridCountY = RoundHalfEven(static_cast<double>(GridWorldSize.y) / static_cast<double>(GridLenght));
    GridCountInPerArea = RoundHalfEven(static_cast<double>(GridCountX) / static_cast<double>(GridWorldSize.x));

    CharacterAreaDimension = GridLenght * static_cast<float>(GridCountInPerArea);
    CheckControlRayLenght = GridLenght * 10.0f;

    // The grid reaches one unit below the visible bottom edge and stops a cell short of the top.
    const engine::Vec3 c = GetTransform().Position();
    WorldBottomLeft = c - engine::Vec3(GridWorldSize.x / 2.0f, 0.0f, GridWorldSize.y / 2.0f + 4.0f * nodeRadius);
    WorldTopRight = c + engine::Vec3(GridWorldSize.x / 2.0f, 0.0f, GridWorldSize.y / 2.0f - 4.0f * nodeRadius);

    SniperMoveDistanceToOutside = 1.5f * CharacterAreaDimension;
    SniperMoveGrids.clear();
    for (int x = 2; x <= GridCountX - 3; ++x) {
        SniperMoveGrids.emplace_back(x, 1);
        SniperMoveGrids.emplace_back(x, GridCountY - 2);
    }
    for (int y = 2; y <= GridCountY - 3; ++y) {
        SniperMoveGrids.emplace_back(1, y);
        SniperMoveGrids.emplace_back(GridCountX - 2, y);
    }
}

}  // namespace AStar
