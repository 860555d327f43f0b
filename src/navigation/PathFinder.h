#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "navigation/Heap.h"
#include "navigation/Node.h"
#include "navigation/PathRequest.h"

namespace AStar {

class Grid;

// A* over the battle grid with the octile distance (10 straight, 14 diagonal).
// Ties of fCost go to the lower hCost, then to the heap's own order. Searches
// reuse one heap and mark open and closed nodes with a search number, so
// nothing is cleared between searches.
class PathFinder : public engine::Component {
public:
    void Awake() override;

    // Always calls `callback` exactly once before returning.
    void FindPath(const PathRequest& request, const std::function<void(PathResult)>& callback);

    static int GetDistance(const Node& a, const Node& b) {
        int dx = a.gridX > b.gridX ? a.gridX - b.gridX : b.gridX - a.gridX;
        int dy = a.gridY > b.gridY ? a.gridY - b.gridY : b.gridY - a.gridY;
        return dx < dy ? 14 * dx + 10 * (dy - dx) : 14 * dy + 10 * (dx - dy);
    }

    Grid* grid = nullptr;

private:
    std::vector<engine::Vec3> RetracePath(const Node& startNode, const Node& endNode);

    std::unique_ptr<Heap<Node>> openSet_;
    uint32_t search_ = 0;
};

}  // namespace AStar
