/*
 * Searches the grid with A* over eight neighbours and returns the number of steps on a cheapest
 * path, 0 when start and goal are the same. A cell reached more cheaply is pushed again instead of
 * being updated in the queue, and the closed set discards its outdated entries when they surface.
 */
#include "TextbookAStar.h"

#include <queue>
#include <unordered_map>
#include <unordered_set>

namespace benchref {

int TextbookFindPath(const AStar::Grid& grid, engine::Vec2i start, engine::Vec2i goal) {
    const auto& nodes = grid.grid;
    const int cy = nodes.CountY();
    // One integer per cell, undone below by / and %. With cy = 78, cell (2, 5) is 161, and 161 /
    // 78 = 2, 161 % 78 = 5.
    auto key = [cy](int x, int y) { return x * cy + y; };
    auto h = [&](int x, int y) {
        int dx = std::abs(x - goal.x), dy = std::abs(y - goal.y);
        // Diagonals first, then straight steps: 3 by 1 cells gives 14 + 20 = 34. It never exceeds
        // the real cost.
        return 14 * std::min(dx, dy) + 10 * (std::max(dx, dy) - std::min(dx, dy));
    };
    if (!nodes(start.x, start.y).walkable || !nodes(goal.x, goal.y).walkable) return -1;
    struct Entry {
        int f, h, k;
        // Reversed because priority_queue puts the largest on top; ties go to the smaller h.
        bool operator<(const Entry& o) const { return f != o.f ? f > o.f : h > o.h; }
    };
    std::priority_queue<Entry> open;
    std::unordered_set<int> closed;
    std::unordered_map<int, int> g;
    std::unordered_map<int, int> parent;
    int sk = key(start.x, start.y);
    g[sk] = 0;
    open.push({h(start.x, start.y), h(start.x, start.y), sk});
    const int gk = key(goal.x, goal.y);
    while (!open.empty()) {
        Entry e = open.top();
        open.pop();
        if (closed.count(e.k)) continue;
        closed.insert(e.k);
        if (e.k == gk) {
            int n = 0;
            for (int k = gk; k != sk; k = parent[k]) ++n;
            return n;
        }
        int x = e.k / cy, y = e.k % cy;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx == 0 && dy == 0) continue;
                int nx = x + dx, ny = y + dy;
                if (!nodes.Contains(nx, ny) || !nodes(nx, ny).walkable) continue;
                int nk = key(nx, ny);
                if (closed.count(nk)) continue;
                int cost = g[e.k] + ((dx != 0 && dy != 0) ? 14 : 10);
                auto it = g.find(nk);
                if (it == g.end() || cost < it->second) {
                    g[nk] = cost;
                    parent[nk] = e.k;
                    open.push({cost + h(nx, ny), h(nx, ny), nk});
                }
            }
        }
    }
    return -1;
}

}  // namespace benchref
