#pragma once
// A grid A* tuned the way the fastest ones are: int costs, one flat array per
// field, generation stamps instead of clearing, and a binary heap of packed
// 64-bit keys (f, h, cell) with lazy deletion. Same step costs, heuristic and
// diagonal rule as the game's finder. It is the yardstick for the game's finder.
#include <cstdint>
#include <vector>

#include "navigation/Grid.h"

namespace benchref {

class TunedAStar {
public:
    // Copies the grid's walkability; call again after it changes.
    void Load(const AStar::Grid& grid);

    // Cost of the cheapest path (10 straight, 14 diagonal), or -1 when there is none.
    // Path() then holds its cells from the goal back to the start, both included.
    int FindPath(engine::Vec2i start, engine::Vec2i goal);
    const std::vector<int>& Path() const { return path_; }
    int CountY() const { return countY_; }

private:
    int countX_ = 0;
    int countY_ = 0;
    std::vector<uint8_t> walkable_;
    std::vector<int> g_;
    std::vector<int> parent_;
    std::vector<uint32_t> seen_;
    std::vector<uint32_t> closed_;
    std::vector<uint64_t> heap_;
    std::vector<int> path_;
    uint32_t generation_ = 0;
};

}  // namespace benchref
