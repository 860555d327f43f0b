#pragma once
#include "engine/core/Math.h"

namespace AStar {
class AreaData;
class Grid;
}  // namespace AStar

namespace AI {

// The ring of cells snipers walk along, one step inside the blocked rim, and
// the points beyond the rim where a sniper stands while outside.
class SniperRing {
public:
    static constexpr engine::Vec2i NO_GRID{-1, -1};
    // Farther than this (squared world units) no ring cell counts as near.
    static constexpr float MAX_NEAREST_SQUARED_DISTANCE = 10000.0f;

    // The ring cell whose centre is nearest to `position`, closer than 100 units;
    // the first in ring order on ties; NO_GRID when there is none.
    static engine::Vec2i NearestByWorldDistance(const AStar::AreaData& area, const AStar::Grid& grid,
                                                const engine::Vec3& position);
    // -x on the left side, -z on the bottom, +x on the right, +z on the top,
    // tested in that order; zero for a cell on none of the sides.
    static engine::Vec3 OutwardDirection(const AStar::AreaData& area, const engine::Vec2i& cell);
    static bool HasOutwardDirection(const AStar::AreaData& area, const engine::Vec2i& cell);
    // The cell's centre moved SniperMoveDistanceToOutside outwards, beyond the rim.
    static engine::Vec3 OutsidePoint(const AStar::AreaData& area, const AStar::Grid& grid,
                                     const engine::Vec2i& cell);
};

}  // namespace AI
