#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace AStar {

// One cell of the navigation grid and its search state.
class Node {
public:
    Node() = default;
    Node(bool walkable, const engine::Vec3& worldPosition, int gridX, int gridY)
        : walkable(walkable), worldPosition(worldPosition), gridX(gridX), gridY(gridY) {}

    int fCost() const { return gCost + hCost; }
    int HeapIndex() const { return heapIndex; }
    void SetHeapIndex(int index) { heapIndex = index; }

    // Lower cost ranks higher: compare fCost, then hCost, negated.
    int CompareTo(const Node& other) const {
        int compare = fCost() < other.fCost() ? -1 : fCost() > other.fCost() ? 1 : 0;
        if (compare == 0) compare = hCost < other.hCost ? -1 : hCost > other.hCost ? 1 : 0;
        return -compare;
    }

    bool walkable = false;
    engine::Vec3 worldPosition{0.0f};
    int gridX = 0;
    int gridY = 0;
    int gCost = 0;
    int hCost = 0;
    Node* parent = nullptr;
    int heapIndex = 0;

    // Which search last opened / closed this node, so nothing is cleared between searches.
    uint32_t openSearch = 0;
    uint32_t closedSearch = 0;
};

}  // namespace AStar
