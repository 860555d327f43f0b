/*
 * Builds the path-finding cells from the geometry held in AreaData and converts between world
 * positions and cell indices. AreaData::SetGridDatas has to run before CreateGrid, which reads its
 * cell counts and bottom-left corner. CreateGrid keeps the nodes here and hands the matching tags
 * and shelter values back to AreaData, so the three arrays agree in size and in which cells are
 * blocked.
 */
#include "navigation/Grid.h"

#include <algorithm>
#include <cmath>

#include "foundation/Constants.h"
#include "navigation/AreaData.h"

namespace AStar {

using Constants::GridValues;
using Constants::PathConstants;
using engine::Vec2i;
using engine::Vec3;

AreaData& Grid::Area() const { return *AreaData::Instance(); }

void Grid::CreateGrid() {
    AreaData& area = Area();
    const int countX = area.GridCountX;
    const int countY = area.GridCountY;
    Array2D<GridValues> values(countX, countY, GridValues::EMPTY);
    Array2D<int> safety(countX, countY, 0);
    // Replaces the old nodes, so Node pointers and references taken before this call must not be
    // used afterwards.
    grid = Array2D<Node>(countX, countY);
    const float radius = PathConstants::NODE_RADIUS * PathConstants::NODE_TRESHHOLD;
    for (int x = 0; x < countX; ++x) {
        for (int y = 0; y < countY; ++y) {
            Vec3 p = GetWorldPosition(x, y, false);
            // The outermost cells are blocked without asking the overlap test. A search therefore
            // never expands an edge cell.
            bool onRing = x == 0 || y == 0 || x == countX - 1 || y == countY - 1;
            bool blocked = onRing || (obstacleOverlap && obstacleOverlap(p, radius, layerObstacle));
            grid(x, y) = Node(!blocked, p, x, y);
            values(x, y) = blocked ? GridValues::OBSTACLE : GridValues::EMPTY;
            safety(x, y) = blocked ? PathConstants::MAX_AREA_SAFETY : 0;
        }
    }
    area.Grid_Values = std::move(values);
    area.GridSafety = std::move(safety);
}

Vec3 Grid::GetWorldPosition(int x, int y, bool isMoveUpToOneUnit) const {
    const AreaData& area = Area();
    const float r = PathConstants::NODE_RADIUS;
    // Adding the radius gives the centre of the cell: with a radius of 0.5 and cells 1 wide, x = 3
    // lies 3.5 to the right of the corner.
    Vec3 p = area.WorldBottomLeft + engine::VEC3_RIGHT * (area.GridLenght * static_cast<float>(x) + r) +
             engine::VEC3_FORWARD * (area.GridLenght * static_cast<float>(y) + r);
    if (isMoveUpToOneUnit) p += engine::VEC3_UP;
    return p;
}

Vec2i Grid::GetGridIndexFromWorldPosition(const Vec3& position) const {
    const AreaData& area = Area();
    const float cell = 2.0f * PathConstants::NODE_RADIUS;
    // Clamp before converting: a point far outside (or not finite) still maps to an edge cell.
    auto toCell = [cell](float offset, int count) {
        float f = std::floor(offset / cell);
        // Written as a negation so that NaN, which fails every ordered comparison, also ends up in
        // cell 0.
        if (!(f >= 0.0f)) return 0;
        return f >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(f);
    };
    return Vec2i(toCell(position.x - area.WorldBottomLeft.x, area.GridCountX),
                 toCell(position.z - area.WorldBottomLeft.z, area.GridCountY));
}

Node& Grid::GetNodeFromWorldPosition(const Vec3& position) {
    Vec2i i = GetGridIndexFromWorldPosition(position);
    return grid(i.x, i.y);
}

std::vector<Node*> Grid::GetNeighbours(const Node& node) {
    std::vector<Node*> out;
    out.reserve(8);
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            int x = node.gridX + dx;
            int y = node.gridY + dy;
            if (grid.Contains(x, y)) out.push_back(&grid(x, y));
        }
    }
    return out;
}

}  // namespace AStar
