/*
 * Finds a route between two world positions on the Grid and reports it through a callback before
 * returning. FindPath maps both ends to nodes, expands the cheapest open node until it reaches the
 * target, and lets RetracePath follow the parent links back into waypoints. Costs, parents and
 * search marks live in the grid's shared nodes, so one search must finish before another starts on
 * the same grid.
 */
#include "navigation/PathFinder.h"

#include <algorithm>

#include "navigation/Grid.h"

namespace AStar {

void PathFinder::Awake() {
    if (grid == nullptr) grid = GetComponent<Grid>();
}

void PathFinder::FindPath(const PathRequest& request, const std::function<void(PathResult)>& callback) {
    std::vector<engine::Vec3> waypoints;
    bool success = false;
    Node& startNode = grid->GetNodeFromWorldPosition(request.pathStart);
    Node& targetNode = grid->GetNodeFromWorldPosition(request.pathEnd);

    // Positions outside the grid clamp to edge cells, which are blocked, so such requests fail
    // here and the callback gets an empty path.
    if (startNode.walkable && targetNode.walkable) {
        Array2D<Node>& nodes = grid->grid;
        const int countX = nodes.CountX();
        const int countY = nodes.CountY();
        // A node enters the heap at most once per search, so one slot per cell is enough. The heap
        // is rebuilt only when the cell count changes.
        if (!openSet_ || openSet_->Capacity() != countX * countY) {
            openSet_ = std::make_unique<Heap<Node>>(countX * countY);
        }
        Heap<Node>& openSet = *openSet_;
        openSet.Reset();
        // Incremented before use: fresh nodes carry mark 0, so the first search, number 1, sees
        // them as neither open nor closed.
        const uint32_t search = ++search_;

        startNode.gCost = 0;
        startNode.hCost = GetDistance(startNode, targetNode);
        startNode.openSearch = search;
        openSet.Add(startNode);
        while (openSet.Count() > 0) {
            Node& current = openSet.RemoveFirst();
            current.closedSearch = search;
            if (&current == &targetNode) {
                waypoints = RetracePath(startNode, targetNode);
                // When start and target share a cell the path has no waypoints, and the request
                // counts as failed.
                success = !waypoints.empty();
                break;
            }
            // Same order as Grid::GetNeighbours: dx outer, dy inner. Nodes off the outer
            // ring (always, since the ring is blocked) need no bounds checks.
            const bool inner = current.gridX > 0 && current.gridY > 0 && current.gridX < countX - 1 &&
                               current.gridY < countY - 1;
            Node* base = &nodes(current.gridX, current.gridY);
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = current.gridX + dx;
                if (!inner && (x < 0 || x >= countX)) continue;
                for (int dy = -1; dy <= 1; ++dy) {
                    if (dx == 0 && dy == 0) continue;
                    const int y = current.gridY + dy;
                    if (!inner && (y < 0 || y >= countY)) continue;
                    // Relies on Array2D storing y fastest: with countY = 20, the neighbour at dx =
                    // 1, dy = -1 is 19 nodes further on.
                    Node& neighbour = base[dx * countY + dy];
                    if (!neighbour.walkable || neighbour.closedSearch == search) continue;
                    const int newCost = current.gCost + ((dx != 0 && dy != 0) ? 14 : 10);
                    const bool inOpen = neighbour.openSearch == search;
                    // Outside the open set gCost may be left over from an earlier search, so the
                    // inOpen test must admit the node whatever that cost is.
                    if (newCost < neighbour.gCost || !inOpen) {
                        neighbour.gCost = newCost;
                        neighbour.hCost = GetDistance(neighbour, targetNode);
                        neighbour.parent = &current;
                        if (!inOpen) {
                            neighbour.openSearch = search;
                            openSet.Add(neighbour);
                        } else {
                            openSet.UpdateItem(neighbour);
                        }
                    }
                }
            }
        }
    }
    callback(PathResult(std::move(waypoints), success, request.callback));
}

// Keeps a node only where the step direction changes. For the cells (1, 1), (2, 1), (3, 2) the
// result is (2, 1), (3, 2): the target is kept because the old direction starts at zero, and the
// start is never included.
std::vector<engine::Vec3> PathFinder::RetracePath(const Node& startNode, const Node& endNode) {
    // Target to start, then simplified to the turning points, then reversed.
    std::vector<const Node*> list;
    for (const Node* n = &endNode; n != &startNode; n = n->parent) list.push_back(n);
    list.push_back(&startNode);

    std::vector<engine::Vec3> waypoints;
    engine::Vec2i directionOld(0, 0);
    for (size_t i = 1; i < list.size(); ++i) {
        engine::Vec2i directionNew(list[i - 1]->gridX - list[i]->gridX, list[i - 1]->gridY - list[i]->gridY);
        if (directionNew != directionOld) waypoints.push_back(list[i - 1]->worldPosition);
        directionOld = directionNew;
    }
    std::reverse(waypoints.begin(), waypoints.end());
    return waypoints;
}

}  // namespace AStar
