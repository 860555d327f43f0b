#include "navigation/PathFinder.h"

#include <algorithm>

#include "navigation/Grid.h"

namespace AStar {

namespace {
uint64_t Key(int gCost, int hCost) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(gCost + hCost)) << 32) | static_cast<uint32_t>(hCost);
}
}  // namespace

void PathFinder::Awake() {
    if (grid == nullptr) grid = GetComponent<Grid>();
}

void PathFinder::FindPath(const PathRequest& request, const std::function<void(PathResult)>& callback) {
    std::vector<engine::Vec3> waypoints;
    bool success = false;
    const Node& startNode = grid->GetNodeFromWorldPosition(request.pathStart);
    const Node& targetNode = grid->GetNodeFromWorldPosition(request.pathEnd);
    if (startNode.walkable && targetNode.walkable) {
        const int countX = grid->grid.CountX();
        const int countY = grid->grid.CountY();
        const int start = startNode.gridX * countY + startNode.gridY;
        const int target = targetNode.gridX * countY + targetNode.gridY;
        if (Search(start, target, countX, countY)) {
            waypoints = RetracePath(start, target);
            success = !waypoints.empty();
        }
    }
    callback(PathResult(std::move(waypoints), success, request.callback));
}

bool PathFinder::Search(int start, int target, int countX, int countY) {
    const size_t size = static_cast<size_t>(countX) * static_cast<size_t>(countY);
    if (cells_.size() != size) {
        cells_.assign(size, Cell());
        heap_.assign(size, Entry{0, 0});
        search_ = 0;
    }
    if (++search_ == 0) {
        // Wrapped after four billion searches: old stamps could pass for new ones.
        std::fill(cells_.begin(), cells_.end(), Cell());
        search_ = 1;
    }
    const uint32_t search = search_;
    heapCount_ = 0;
    const Node* nodes = grid->grid.Data().data();
    Cell* cells = cells_.data();
    const int targetX = nodes[target].gridX;
    const int targetY = nodes[target].gridY;
    auto heuristic = [targetX, targetY](int x, int y) {
        const int dx = x > targetX ? x - targetX : targetX - x;
        const int dy = y > targetY ? y - targetY : targetY - y;
        return dx < dy ? 14 * dx + 10 * (dy - dx) : 14 * dy + 10 * (dx - dy);
    };

    Cell& first = cells[start];
    first.gCost = 0;
    first.hCost = heuristic(nodes[start].gridX, nodes[start].gridY);
    first.open = search;
    HeapAdd(start, Key(0, first.hCost));
    while (heapCount_ > 0) {
        const int current = HeapRemoveFirst();
        Cell& here = cells[current];
        here.closed = search;
        if (current == target) return true;
        // The node knows its cell: no division on the hot path.
        const int cx = nodes[current].gridX;
        const int cy = nodes[current].gridY;
        // Same order as Grid::GetNeighbours: dx outer, dy inner. Cells off the outer
        // ring (always, since the ring is blocked) need no bounds checks.
        const bool inner = cx > 0 && cy > 0 && cx < countX - 1 && cy < countY - 1;
        for (int dx = -1; dx <= 1; ++dx) {
            const int x = cx + dx;
            if (!inner && (x < 0 || x >= countX)) continue;
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx == 0 && dy == 0) continue;
                const int y = cy + dy;
                if (!inner && (y < 0 || y >= countY)) continue;
                const int n = current + dx * countY + dy;
                if (!nodes[n].walkable) continue;
                Cell& next = cells[n];
                if (next.closed == search) continue;
                const int newCost = here.gCost + ((dx != 0 && dy != 0) ? 14 : 10);
                if (next.open != search) {
                    next.gCost = newCost;
                    next.hCost = heuristic(x, y);
                    next.parent = current;
                    next.open = search;
                    HeapAdd(n, Key(newCost, next.hCost));
                } else if (newCost < next.gCost) {
                    next.gCost = newCost;
                    next.parent = current;
                    heap_[static_cast<size_t>(next.heapIndex)].key = Key(newCost, next.hCost);
                    HeapSortUp(next.heapIndex);
                }
            }
        }
    }
    return false;
}

// The heap moves entries exactly as Heap<Node> swaps nodes (strict comparisons,
// the same child choice), so equal keys leave in the same order and paths match.
void PathFinder::HeapAdd(int cell, uint64_t key) {
    const int slot = heapCount_++;
    heap_[static_cast<size_t>(slot)] = Entry{key, cell};
    cells_[static_cast<size_t>(cell)].heapIndex = slot;
    HeapSortUp(slot);
}

int PathFinder::HeapRemoveFirst() {
    const int first = heap_[0].cell;
    --heapCount_;
    if (heapCount_ > 0) {
        heap_[0] = heap_[static_cast<size_t>(heapCount_)];
        cells_[static_cast<size_t>(heap_[0].cell)].heapIndex = 0;
        HeapSortDown(0);
    }
    return first;
}

void PathFinder::HeapSortUp(int slot) {
    Entry* heap = heap_.data();
    const Entry item = heap[slot];
    while (slot > 0) {
        const int parent = (slot - 1) / 2;
        if (!(item.key < heap[parent].key)) break;
        heap[slot] = heap[parent];
        cells_[static_cast<size_t>(heap[slot].cell)].heapIndex = slot;
        slot = parent;
    }
    heap[slot] = item;
    cells_[static_cast<size_t>(item.cell)].heapIndex = slot;
}

void PathFinder::HeapSortDown(int slot) {
    Entry* heap = heap_.data();
    const Entry item = heap[slot];
    const int count = heapCount_;
    for (;;) {
        const int left = slot * 2 + 1;
        if (left >= count) break;
        const int right = left + 1;
        int child = left;
        if (right < count && heap[left].key > heap[right].key) child = right;
        if (!(item.key > heap[child].key)) break;
        heap[slot] = heap[child];
        cells_[static_cast<size_t>(heap[slot].cell)].heapIndex = slot;
        slot = child;
    }
    heap[slot] = item;
    cells_[static_cast<size_t>(item.cell)].heapIndex = slot;
}

std::vector<engine::Vec3> PathFinder::RetracePath(int start, int target) const {
    // Target to start, kept at the turning points, then reversed.
    const Node* nodes = grid->grid.Data().data();
    std::vector<engine::Vec3> waypoints;
    int directionOld = 0;
    bool hasDirection = false;
    for (int n = target; n != start;) {
        const int parent = cells_[static_cast<size_t>(n)].parent;
        // A step's index offset (dx * countY + dy) names its direction.
        const int direction = n - parent;
        if (!hasDirection || direction != directionOld) waypoints.push_back(nodes[n].worldPosition);
        directionOld = direction;
        hasDirection = true;
        n = parent;
    }
    std::reverse(waypoints.begin(), waypoints.end());
    return waypoints;
}

}  // namespace AStar
