#include "bot/BotMap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/Physics.h"
#include "navigation/AreaData.h"
#include "navigation/Grid.h"

namespace Bot {

using engine::Vec2i;
using engine::Vec3;

namespace {
// Eye height of every sight test in the game (a character's position raised by 1).
constexpr float EYE_HEIGHT = 1.0f;
// A cell blocks sight when a thin probe at eye height over its centre touches an obstacle.
constexpr float SIGHT_PROBE_RADIUS = 0.06f;
// What is known of a pair's line of sight, seen from the first cell of the pair.
enum : int {
    SIGHT_UNASKED = 0,
    SIGHT_CLEAR = 1,
    SIGHT_BLOCKED = 2,
    // First asked from this cell, not walked yet.
    SIGHT_ASKED_FROM_HERE = 3,
};
}  // namespace

bool BotMap::Build(AStar::Grid& grid, AStar::AreaData& area, uint32_t obstacleMask) {
    if (area.GridCountX <= 0 || area.GridCountY <= 0 || grid.grid.CountX() != area.GridCountX ||
        grid.grid.CountY() != area.GridCountY || area.GridSafety.CountX() != area.GridCountX)
        return false;
    countX_ = area.GridCountX;
    countY_ = area.GridCountY;
    cell_ = area.GridLenght;
    bottomLeft_ = area.WorldBottomLeft;
    const size_t n = static_cast<size_t>(countX_) * static_cast<size_t>(countY_);
    walkable_.assign(n, 0);
    solid_.assign(n, 0);
    besideCover_.assign(n, 0);
    safety_.assign(n, 0);
    cost_.assign(n, UNREACHED);
    sight_.assign((n * n + 3) / 4, 0);
    done_.assign(n, 0);
    danger_.assign(n, 0);
    spreadStamp_ = 0;
    parent_.assign(n, -1);
    for (int x = 0; x < countX_; ++x) {
        for (int y = 0; y < countY_; ++y) {
            const Vec2i c(x, y);
            walkable_[Index(c)] = grid.grid(x, y).walkable ? 1 : 0;
            safety_[Index(c)] = area.GridSafety(x, y);
            const Vec3 eye = CenterOf(c) + Vec3(0.0f, EYE_HEIGHT, 0.0f);
            solid_[Index(c)] = engine::Physics::CheckSphere(eye, SIGHT_PROBE_RADIUS, obstacleMask,
                                                            engine::QueryTriggerInteraction::IGNORE)
                                   ? 1
                                   : 0;
        }
    }
    for (int x = 1; x < countX_ - 1; ++x) {
        for (int y = 1; y < countY_ - 1; ++y) {
            bool beside = false;
            for (int dx = -1; dx <= 1 && !beside; ++dx) {
                for (int dy = -1; dy <= 1 && !beside; ++dy) {
                    const Vec2i o(x + dx, y + dy);
                    // The area's outer ring is not cover: soldiers come in from there.
                    const bool ring = o.x == 0 || o.y == 0 || o.x == countX_ - 1 || o.y == countY_ - 1;
                    beside = !ring && walkable_[Index(o)] == 0;
                }
            }
            besideCover_[Index(Vec2i(x, y))] = beside ? 1 : 0;
        }
    }
    const int rows = countY_ + 1;
    solidBefore_.assign(static_cast<size_t>(countX_ + 1) * static_cast<size_t>(rows), 0);
    for (int x = 0; x < countX_; ++x) {
        for (int y = 0; y < countY_; ++y) {
            solidBefore_[static_cast<size_t>((x + 1) * rows + y + 1)] =
                solid_[Index(Vec2i(x, y))] + solidBefore_[static_cast<size_t>(x * rows + y + 1)] +
                solidBefore_[static_cast<size_t>((x + 1) * rows + y)] - solidBefore_[static_cast<size_t>(x * rows + y)];
        }
    }
    cellAt_.resize(n);
    for (int x = 0; x < countX_; ++x) {
        for (int y = 0; y < countY_; ++y) cellAt_[Index(Vec2i(x, y))] = Vec2i(x, y);
    }
    steps_.assign(n, 0);
    for (int x = 0; x < countX_; ++x) {
        for (int y = 0; y < countY_; ++y) {
            int bit = 0;
            uint8_t mask = 0;
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    if (dx == 0 && dy == 0) continue;
                    const bool ok = IsWalkable(Vec2i(x + dx, y + dy)) &&
                                    // No cutting past a corner: the hero's body would catch on it.
                                    (dx == 0 || dy == 0 ||
                                     (IsWalkable(Vec2i(x + dx, y)) && IsWalkable(Vec2i(x, y + dy))));
                    if (ok) mask = static_cast<uint8_t>(mask | (1u << bit));
                    ++bit;
                }
            }
            steps_[Index(Vec2i(x, y))] = mask;
        }
    }
    buckets_.clear();
    hasLastSpread_ = false;
    return true;
}

Vec2i BotMap::CellOf(const Vec3& world) const {
    auto toCell = [this](float offset, int count) {
        const float f = std::floor(offset / cell_);
        if (!(f >= 0.0f)) return 0;
        return f >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(f);
    };
    return Vec2i(toCell(world.x - bottomLeft_.x, countX_), toCell(world.z - bottomLeft_.z, countY_));
}

Vec3 BotMap::CenterOf(Vec2i c) const {
    return bottomLeft_ +
           Vec3(cell_ * (static_cast<float>(c.x) + 0.5f), 0.0f, cell_ * (static_cast<float>(c.y) + 0.5f));
}

bool BotMap::HasSight(const Vec3& from, const Vec3& to) const {
    // Every cell the line crosses, in order (a grid walk, one cell per step).
    const Vec2i a = CellOf(from);
    const Vec2i b = CellOf(to);
    const float fx = (from.x - bottomLeft_.x) / cell_;
    const float fz = (from.z - bottomLeft_.z) / cell_;
    const float dx = (to.x - bottomLeft_.x) / cell_ - fx;
    const float dz = (to.z - bottomLeft_.z) / cell_ - fz;
    const int stepX = dx > 0.0f ? 1 : -1;
    const int stepZ = dz > 0.0f ? 1 : -1;
    const float inf = std::numeric_limits<float>::max();
    const float deltaX = dx != 0.0f ? std::abs(1.0f / dx) : inf;
    const float deltaZ = dz != 0.0f ? std::abs(1.0f / dz) : inf;
    // Distance along the line, in line lengths, to the first cell edge in x and in z.
    const float edgeX = stepX > 0 ? static_cast<float>(a.x) + 1.0f - fx : fx - static_cast<float>(a.x);
    const float edgeZ = stepZ > 0 ? static_cast<float>(a.y) + 1.0f - fz : fz - static_cast<float>(a.y);
    float nextX = dx != 0.0f ? edgeX * deltaX : inf;
    float nextZ = dz != 0.0f ? edgeZ * deltaZ : inf;
    Vec2i c = a;
    const int limit = std::abs(b.x - a.x) + std::abs(b.y - a.y);
    // The cell index follows the walk; it meets b's index only at b or off the grid,
    // and both end the walk with sight.
    const int strideX = stepX * countY_;
    long index = static_cast<long>(a.x) * countY_ + a.y;
    const long target = static_cast<long>(b.x) * countY_ + b.y;
    const uint8_t* solid = solid_.data();
    for (int i = 0; i < limit; ++i) {
        if (nextX < nextZ) {
            c.x += stepX;
            index += strideX;
            nextX += deltaX;
        } else {
            c.y += stepZ;
            index += stepZ;
            nextZ += deltaZ;
        }
        if (index == target) break;
        if (static_cast<unsigned>(c.x) >= static_cast<unsigned>(countX_) ||
            static_cast<unsigned>(c.y) >= static_cast<unsigned>(countY_))
            return true;
        // The watcher's own cell may touch a wall it stands beside.
        if (solid[index] != 0) return false;
    }
    return true;
}

int BotMap::SightState(size_t from, size_t to) const {
    const size_t pair = from * static_cast<size_t>(countX_) * static_cast<size_t>(countY_) + to;
    return (sight_[pair / 4] >> ((pair % 4) * 2)) & 3;
}

void BotMap::SetSightState(size_t from, size_t to, int state) const {
    const size_t pair = from * static_cast<size_t>(countX_) * static_cast<size_t>(countY_) + to;
    uint8_t& bits = sight_[pair / 4];
    const int shift = static_cast<int>(pair % 4) * 2;
    bits = static_cast<uint8_t>((bits & ~(3 << shift)) | (state << shift));
}

bool BotMap::HasSight(Vec2i a, Vec2i b) const {
    const size_t i = Index(a);
    const size_t j = Index(b);
    if (i == j) return true;
    const int known = SightState(i, j);
    if (known == SIGHT_CLEAR) return true;
    if (known == SIGHT_BLOCKED) return false;
    // Walked the way it was first asked.
    if (known == SIGHT_UNASKED && SightState(j, i) == SIGHT_ASKED_FROM_HERE) std::swap(a, b);
    // A walk from centre to centre stays inside the two cells' box (its crossings
    // are half a cell clear of the ends), so a box without a solid cell is clear.
    const Vec3 eye(0.0f, 1.0f, 0.0f);
    const bool clear = !HasSolidInBox(a, b) || HasSight(CenterOf(a) + eye, CenterOf(b) + eye);
    SetSightState(i, j, clear ? SIGHT_CLEAR : SIGHT_BLOCKED);
    SetSightState(j, i, clear ? SIGHT_CLEAR : SIGHT_BLOCKED);
    return clear;
}

void BotMap::NoteSightAsked(Vec2i a, Vec2i b) const {
    const size_t i = Index(a);
    const size_t j = Index(b);
    if (i == j || SightState(i, j) != SIGHT_UNASKED || SightState(j, i) != SIGHT_UNASKED) return;
    SetSightState(i, j, SIGHT_ASKED_FROM_HERE);
}

bool BotMap::HasSolidInBox(Vec2i a, Vec2i b) const {
    const int x0 = std::min(a.x, b.x);
    const int y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x, b.x) + 1;
    const int y1 = std::max(a.y, b.y) + 1;
    const int rows = countY_ + 1;
    auto at = [&](int x, int y) { return solidBefore_[static_cast<size_t>(x * rows + y)]; };
    return at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0) != 0;
}

void BotMap::Spread(Vec2i start, int maxCost, const std::vector<Vec3>& dangers, int dangerCost) {
    // The hero often thinks again from where it stood, with nothing new to shun.
    if (hasLastSpread_ && start == lastStart_ && maxCost == lastMaxCost_ && dangerCost == lastDangerCost_ &&
        dangers == lastDangers_)
        return;
    hasLastSpread_ = true;
    lastStart_ = start;
    lastMaxCost_ = maxCost;
    lastDangerCost_ = dangerCost;
    lastDangers_ = dangers;
    for (const Vec2i& c : reached_) {
        cost_[Index(c)] = UNREACHED;
        parent_[Index(c)] = -1;
    }
    reached_.clear();
    if (!IsInside(start)) return;
    // The cells inside a danger and the cells done, stamped for this spread alone.
    if (++spreadStamp_ == 0) {
        std::fill(danger_.begin(), danger_.end(), 0u);
        std::fill(done_.begin(), done_.end(), 0u);
        spreadStamp_ = 1;
    }
    const uint32_t stamp = spreadStamp_;
    for (const Vec3& d : dangers) {
        const Vec2i lo = CellOf(Vec3(d.x - d.z, 0.0f, d.y - d.z));
        const Vec2i hi = CellOf(Vec3(d.x + d.z, 0.0f, d.y + d.z));
        for (int x = lo.x; x <= hi.x; ++x) {
            for (int y = lo.y; y <= hi.y; ++y) {
                const Vec3 at = CenterOf(Vec2i(x, y));
                const float dx = at.x - d.x;
                const float dz = at.z - d.y;
                if (dx * dx + dz * dz < d.z * d.z) danger_[Index(Vec2i(x, y))] = stamp;
            }
        }
    }
    // Cost first, then the cell index: the same area always gives the same order.
    const int top = std::max(maxCost, 0);
    if (buckets_.size() < static_cast<size_t>(top) + 1) buckets_.resize(static_cast<size_t>(top) + 1);
    const int cy = countY_;
    const int offsets[8] = {-cy - 1, -cy, -cy + 1, -1, 1, cy - 1, cy, cy + 1};
    const int costs[8] = {DIAGONAL_STEP, STEP, DIAGONAL_STEP, STEP, STEP, DIAGONAL_STEP, STEP, DIAGONAL_STEP};
    int* cost = cost_.data();
    int* parent = parent_.data();
    uint32_t* done = done_.data();
    const uint32_t* danger = danger_.data();
    const uint8_t* steps = steps_.data();
    cost[Index(start)] = 0;
    buckets_[0].push_back(static_cast<int>(Index(start)));
    for (int at = 0; at <= top; ++at) {
        std::vector<int>& bucket = buckets_[static_cast<size_t>(at)];
        if (bucket.empty()) continue;
        std::sort(bucket.begin(), bucket.end());
        for (const int index : bucket) {
            if (done[index] == stamp || cost[index] != at) continue;
            done[index] = stamp;
            reached_.push_back(cellAt_[static_cast<size_t>(index)]);
            for (unsigned mask = steps[index]; mask != 0; mask &= mask - 1) {
                const int k = __builtin_ctz(mask);
                const int n = index + offsets[k];
                int next = at + costs[k];
                if (danger[n] == stamp) next += dangerCost;
                if (next > maxCost) continue;
                int& known = cost[n];
                if (known != UNREACHED && known <= next) continue;
                known = next;
                parent[n] = index;
                buckets_[static_cast<size_t>(next)].push_back(n);
            }
        }
        bucket.clear();
    }
}

std::vector<Vec2i> BotMap::PathTo(Vec2i goal) const {
    std::vector<Vec2i> path;
    if (CostTo(goal) == UNREACHED) return path;
    for (int index = static_cast<int>(Index(goal)); parent_[static_cast<size_t>(index)] != -1;
         index = parent_[static_cast<size_t>(index)]) {
        path.push_back(cellAt_[static_cast<size_t>(index)]);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

Vec2i BotMap::NearestWalkable(Vec2i c) const {
    if (IsWalkable(c)) return c;
    for (int r = 1; r < std::max(countX_, countY_); ++r) {
        Vec2i best(-1, -1);
        int bestDistance = 0;
        for (int dx = -r; dx <= r; ++dx) {
            for (int dy = -r; dy <= r; ++dy) {
                if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
                const Vec2i n(c.x + dx, c.y + dy);
                const int d = dx * dx + dy * dy;
                if (IsWalkable(n) && (best.x < 0 || d < bestDistance)) {
                    best = n;
                    bestDistance = d;
                }
            }
        }
        if (best.x >= 0) return best;
    }
    return c;
}

}  // namespace Bot
