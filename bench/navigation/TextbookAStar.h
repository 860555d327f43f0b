#pragma once
// A plain A* as found in textbooks (std::priority_queue, std::unordered_set,
// per-search maps), over the same grid and the same step costs. It is the
// yardstick the game's path finder is measured against.
#include <vector>

#include "navigation/Grid.h"

namespace benchref {

// Number of waypoint-free cells on the path, or -1 when there is none.
int TextbookFindPath(const AStar::Grid& grid, engine::Vec2i start, engine::Vec2i goal);

}  // namespace benchref
