#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "navigation/Node.h"
#include "navigation/PathRequest.h"

namespace AStar {

class Grid;

// A* over the battle grid with the octile distance (10 straight, 14 diagonal).
// Ties of fCost go to the lower hCost, then to the heap's own order. The search
// state lives in the finder's own arrays, stamped with a search number so that
// nothing is cleared between searches; the grid's nodes are only read.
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
    // Search state of one cell; g, h and the heap slot are valid while `open` is this search.
    struct Cell {
        int gCost = 0;
        int hCost = 0;
        int parent = -1;
        int heapIndex = 0;
        uint32_t open = 0;
        uint32_t closed = 0;
    };
    // fCost in the high half and hCost in the low one: lower ranks higher, as Node::CompareTo.
    struct Entry {
        uint64_t key;
        int cell;
    };

    bool Search(int start, int target, int countX, int countY);
    std::vector<engine::Vec3> RetracePath(int start, int target) const;

    void HeapAdd(int cell, uint64_t key);
    int HeapRemoveFirst();
    void HeapSortUp(int slot);
    void HeapSortDown(int slot);

    std::vector<Cell> cells_;
    std::vector<Entry> heap_;
    int heapCount_ = 0;
    uint32_t search_ = 0;
};

}  // namespace AStar
