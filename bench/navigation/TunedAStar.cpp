#include "TunedAStar.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace benchref {

namespace {
// f and h get 20 bits each, the cell 24: plenty for a battle grid.
constexpr int CELL_BITS = 24;
constexpr int H_BITS = 20;
uint64_t Pack(int f, int h, int cell) {
    return (static_cast<uint64_t>(f) << (CELL_BITS + H_BITS)) | (static_cast<uint64_t>(h) << CELL_BITS) |
           static_cast<uint64_t>(cell);
}
}  // namespace

void TunedAStar::Load(const AStar::Grid& grid) {
    countX_ = grid.grid.CountX();
    countY_ = grid.grid.CountY();
    const size_t n = static_cast<size_t>(countX_) * static_cast<size_t>(countY_);
    walkable_.assign(n, 0);
    for (size_t i = 0; i < n; ++i) walkable_[i] = grid.grid.Data()[i].walkable ? 1 : 0;
    g_.assign(n, 0);
    parent_.assign(n, -1);
    seen_.assign(n, 0);
    closed_.assign(n, 0);
    heap_.clear();
    heap_.reserve(n * 2);
    generation_ = 0;
}

int TunedAStar::FindPath(engine::Vec2i start, engine::Vec2i goal) {
    path_.clear();
    const int cy = countY_;
    const int s = start.x * cy + start.y;
    const int t = goal.x * cy + goal.y;
    if (!walkable_[static_cast<size_t>(s)] || !walkable_[static_cast<size_t>(t)]) return -1;
    if (++generation_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0u);
        std::fill(closed_.begin(), closed_.end(), 0u);
        generation_ = 1;
    }
    const uint32_t gen = generation_;
    const int gx = goal.x;
    const int gy = goal.y;
    auto h = [gx, gy](int x, int y) {
        const int dx = std::abs(x - gx);
        const int dy = std::abs(y - gy);
        return dx < dy ? 14 * dx + 10 * (dy - dx) : 14 * dy + 10 * (dx - dy);
    };
    const uint8_t* walkable = walkable_.data();
    int* g = g_.data();
    int* parent = parent_.data();
    uint32_t* seen = seen_.data();
    uint32_t* closed = closed_.data();
    heap_.clear();
    g[s] = 0;
    parent[s] = -1;
    seen[s] = gen;
    const int hs = h(start.x, start.y);
    heap_.push_back(Pack(hs, hs, s));
    constexpr uint64_t CELL_MASK = (uint64_t{1} << CELL_BITS) - 1;
    while (!heap_.empty()) {
        std::pop_heap(heap_.begin(), heap_.end(), std::greater<>());
        const int c = static_cast<int>(heap_.back() & CELL_MASK);
        heap_.pop_back();
        if (closed[c] == gen) continue;
        closed[c] = gen;
        if (c == t) {
            for (int k = t; k != -1; k = parent[k]) path_.push_back(k);
            return g[t];
        }
        const int x = c / cy;
        const int y = c % cy;
        const int gc = g[c];
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx;
            if (nx < 0 || nx >= countX_) continue;
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx == 0 && dy == 0) continue;
                const int ny = y + dy;
                if (ny < 0 || ny >= cy) continue;
                const int n = c + dx * cy + dy;
                if (!walkable[n] || closed[n] == gen) continue;
                const int cost = gc + ((dx != 0 && dy != 0) ? 14 : 10);
                if (seen[n] == gen && cost >= g[n]) continue;
                seen[n] = gen;
                g[n] = cost;
                parent[n] = c;
                const int hn = h(nx, ny);
                heap_.push_back(Pack(cost + hn, hn, n));
                std::push_heap(heap_.begin(), heap_.end(), std::greater<>());
            }
        }
    }
    return -1;
}

}  // namespace benchref
