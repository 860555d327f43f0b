#pragma once
// The bot's picture of the battle area, read from the game's grid once the area
// is built: where the hero can walk, which cells block sight, lines of sight
// between cells, and the walking distances from the hero's cell. It only reads
// the game: nothing here changes what the battle does.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace AStar {
class AreaData;
class Grid;
}  // namespace AStar

namespace Bot {

class BotMap {
public:
    static constexpr int UNREACHED = -1;
    // Walking cost of one straight and one diagonal step.
    static constexpr int STEP = 10;
    static constexpr int DIAGONAL_STEP = 14;

    // False while the area is not built yet.
    bool Build(AStar::Grid& grid, AStar::AreaData& area, uint32_t obstacleMask);
    bool IsBuilt() const { return countX_ > 0; }

    int CountX() const { return countX_; }
    int CountY() const { return countY_; }
    float CellSize() const { return cell_; }
    bool IsInside(engine::Vec2i c) const { return c.x >= 0 && c.y >= 0 && c.x < countX_ && c.y < countY_; }
    bool IsWalkable(engine::Vec2i c) const { return IsInside(c) && walkable_[Index(c)] != 0; }
    // Blocks a line of sight at eye height.
    bool IsSolid(engine::Vec2i c) const { return IsInside(c) && solid_[Index(c)] != 0; }
    // Next to a cell the hero cannot walk on: walls there are cover.
    bool IsBesideCover(engine::Vec2i c) const { return IsInside(c) && besideCover_[Index(c)] != 0; }
    // The game's shelter value of the cell (0 in the open, up to 255 at obstacles).
    int Safety(engine::Vec2i c) const { return IsInside(c) ? safety_[Index(c)] : 0; }

    engine::Vec2i CellOf(const engine::Vec3& world) const;
    engine::Vec3 CenterOf(engine::Vec2i c) const;

    // No sight-blocking cell on the straight line between the two world points.
    bool HasSight(const engine::Vec3& from, const engine::Vec3& to) const;
    // The same between two cells' centres, remembered: the obstacles never move.
    // A line is walked from the cell it was first asked from, so a pair asked
    // both ways keeps the first answer.
    bool HasSight(engine::Vec2i a, engine::Vec2i b) const;
    // A question whose answer is not needed now: it counts as asked (from `a`)
    // for every later HasSight of the pair, without walking the line yet.
    void NoteSightAsked(engine::Vec2i a, engine::Vec2i b) const;

    // Walking distances from `start` to every cell within `maxCost`. Cells within
    // one of the `dangers` (centre x, z and radius) cost `dangerCost` more to enter.
    void Spread(engine::Vec2i start, int maxCost, const std::vector<engine::Vec3>& dangers = {}, int dangerCost = 0);
    // Cost from the last Spread's start, or UNREACHED.
    int CostTo(engine::Vec2i c) const { return IsInside(c) ? cost_[Index(c)] : UNREACHED; }
    // The cells of the last Spread, nearest first.
    const std::vector<engine::Vec2i>& Reached() const { return reached_; }
    // The cells from the last Spread's start to `goal`, start excluded; empty when unreached.
    std::vector<engine::Vec2i> PathTo(engine::Vec2i goal) const;
    // The first walkable cell nearest to `c` (itself when walkable).
    engine::Vec2i NearestWalkable(engine::Vec2i c) const;

private:
    bool HasSolidInBox(engine::Vec2i a, engine::Vec2i b) const;
    size_t Index(engine::Vec2i c) const { return static_cast<size_t>(c.x) * static_cast<size_t>(countY_) + c.y; }

    int countX_ = 0;
    int countY_ = 0;
    float cell_ = 1.0f;
    engine::Vec3 bottomLeft_{0.0f};
    std::vector<uint8_t> walkable_;
    std::vector<uint8_t> solid_;
    std::vector<uint8_t> besideCover_;
    std::vector<int> safety_;
    // Two bits per ordered pair of cells (from, to), at from * cells + to: one of
    // the SIGHT_* states. A known answer is kept both ways, so the questions of one
    // watcher read one row.
    mutable std::vector<uint8_t> sight_;
    int SightState(size_t from, size_t to) const;
    void SetSightState(size_t from, size_t to, int state) const;
    // Sight-blocking cells in [0, x) x [0, y), at (x, y) of a (countX + 1) x (countY + 1) table.
    std::vector<int> solidBefore_;
    // Per cell, one bit per step of the eight (dx-major from (-1, -1)) the hero can take from it.
    std::vector<uint8_t> steps_;
    // The cell of each index (no division per reached cell).
    std::vector<engine::Vec2i> cellAt_;
    std::vector<int> cost_;
    std::vector<int> parent_;
    std::vector<engine::Vec2i> reached_;
    std::vector<uint32_t> done_;
    std::vector<uint32_t> danger_;
    // Cells waiting per cost: a step costs at least STEP, so a cost's cells are all
    // known by the time it is reached.
    std::vector<std::vector<int>> buckets_;
    // What the last spread was asked: the same question again keeps its answer.
    bool hasLastSpread_ = false;
    engine::Vec2i lastStart_{0, 0};
    int lastMaxCost_ = 0;
    int lastDangerCost_ = 0;
    std::vector<engine::Vec3> lastDangers_;
    uint32_t spreadStamp_ = 0;
};

}  // namespace Bot
