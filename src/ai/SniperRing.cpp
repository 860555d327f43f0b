/*
 * Stateless geometry on the sniper ring. A linear search finds the ring cell nearest to a world
 * position, and a side test on the cell's indices gives the direction in which OutsidePoint pushes
 * its centre over the rim. A cell on none of the sides has a zero direction, so its outside point
 * is its own centre.
 */
#include "ai/SniperRing.h"

#include "navigation/AreaData.h"
#include "navigation/Grid.h"

namespace AI {

using engine::Vec2i;
using engine::Vec3;

Vec2i SniperRing::NearestByWorldDistance(const AStar::AreaData& area, const AStar::Grid& grid,
                                         const Vec3& position) {
    Vec2i best = NO_GRID;
    float bestDistance = MAX_NEAREST_SQUARED_DISTANCE;
    for (const Vec2i& cell : area.SniperMoveGrids) {
        const float d = glm::distance2(grid.GetWorldPosition(cell, false), position);
        if (d < bestDistance) {
            bestDistance = d;
            best = cell;
        }
    }
    return best;
}

// A corner takes the first side that matches, not a diagonal: cell (1, 1) gives -x.
Vec3 SniperRing::OutwardDirection(const AStar::AreaData& area, const Vec2i& cell) {
    if (cell.x == 1) return Vec3(-1.0f, 0.0f, 0.0f);
    if (cell.y == 1) return Vec3(0.0f, 0.0f, -1.0f);
    if (cell.x == area.GridCountX - 2) return Vec3(1.0f, 0.0f, 0.0f);
    if (cell.y == area.GridCountY - 2) return Vec3(0.0f, 0.0f, 1.0f);
    return Vec3(0.0f);
}

// Must test the same four sides as OutwardDirection.
bool SniperRing::HasOutwardDirection(const AStar::AreaData& area, const Vec2i& cell) {
    return cell.x == 1 || cell.y == 1 || cell.x == area.GridCountX - 2 || cell.y == area.GridCountY - 2;
}

Vec3 SniperRing::OutsidePoint(const AStar::AreaData& area, const AStar::Grid& grid, const Vec2i& cell) {
    return grid.GetWorldPosition(cell, false) +
           OutwardDirection(area, cell) * area.SniperMoveDistanceToOutside;
}

}  // namespace AI
