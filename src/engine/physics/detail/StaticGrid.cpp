/*
 * Answers ray and sphere queries against items that stay put between builds. Build sorts the items
 * into x-z cells kept as two flat arrays: the slots of cellItems_ from cellStart_[c] up to
 * cellStart_[c + 1] belong to cell c. A query visits cells, skips items it has already seen,
 * rejects by layer, trigger and bounding box, and only then runs the exact shape test. The seen
 * marks are shared by the const queries, so queries on one grid must not overlap in time or nest.
 */
#include "engine/physics/detail/StaticGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {

namespace {
// Bounds the cell table, whose size is the product of both axes, however wide the scene is.
constexpr int MAX_CELLS_PER_AXIS = 512;
// Cell edge relative to an even share of the area per item, and to the mean
// item footprint (measured on battle-sized scenes; anything from 0.5 to 1 is as good).
constexpr float CELL_BY_COUNT = 0.7f;
constexpr float CELL_BY_FOOTPRINT = 0.5f;
constexpr float FLOAT_INF = std::numeric_limits<float>::infinity();
}  // namespace

// Replaces the whole grid; there is no way to add or move a single item. Item indices from earlier
// queries refer to the old list and must not be used afterwards.
void StaticGrid::Build(std::vector<GridItem> items) {
    items_ = std::move(items);
    boxes_.clear();
    for (const GridItem& it : items_) {
        boxes_.push_back(ItemBox{it.shape.aabbMin, it.layerBit, it.shape.aabbMax, it.trigger ? 1u : 0u});
    }
    // Marks and stamp restart together. A mark of 0 means not seen, because NextStamp never
    // returns 0.
    mark_.assign(items_.size(), 0);
    stamp_ = 0;
    cellStart_.clear();
    cellItems_.clear();
    // Leaves before the division by the item count; the queries test for an empty list themselves.
    if (items_.empty()) {
        nx_ = nz_ = 0;
        return;
    }
    min_ = items_[0].shape.aabbMin;
    max_ = items_[0].shape.aabbMax;
    float footprint = 0.0f;
    for (const GridItem& it : items_) {
        min_ = glm::min(min_, it.shape.aabbMin);
        max_ = glm::max(max_, it.shape.aabbMax);
        Vec3 size = it.shape.aabbMax - it.shape.aabbMin;
        footprint += std::max(size.x, size.z);
    }
    footprint /= static_cast<float>(items_.size());
    // A little room so that points on the outer faces still fall inside.
    Vec3 pad = glm::max(Vec3(1e-4f), (max_ - min_) * 1e-5f);
    min_ -= pad;
    max_ += pad;
    float width = max_.x - min_.x;
    float depth = max_.z - min_.z;
    // About one item per cell, but never cells much smaller than the items.
    float byCount = std::sqrt(width * depth / static_cast<float>(items_.size()));
    // With 100 items of mean footprint 4 on ground of 100 by 100, byCount is 10, the candidates
    // are 7, 2 and 0.001, and the edge becomes 7. That makes 15 cells on each axis.
    cell_ = std::max({byCount * CELL_BY_COUNT, footprint * CELL_BY_FOOTPRINT, 1e-3f});
    // Enlarges the cells instead of cutting off the grid: a width of 10240 forces an edge of at
    // least 20.
    cell_ = std::max({cell_, width / MAX_CELLS_PER_AXIS, depth / MAX_CELLS_PER_AXIS});
    invCell_ = 1.0f / cell_;
    nx_ = std::max(1, static_cast<int>(std::ceil(width * invCell_)));
    nz_ = std::max(1, static_cast<int>(std::ceil(depth * invCell_)));

    // Both passes below must use this same range, because the second fills exactly the slots that
    // the first one counted.
    auto cellRange = [&](const GridItem& it, int& x0, int& x1, int& z0, int& z1) {
        // Inclusive of shared edges, so a ray crossing a cell corner still meets the item.
        float eps = cell_ * 1e-3f;
        // The widening by eps can step just outside the grid, so each index is clamped back to a
        // real cell.
        x0 = std::clamp(static_cast<int>(std::floor((it.shape.aabbMin.x - eps - min_.x) * invCell_)), 0, nx_ - 1);
        x1 = std::clamp(static_cast<int>(std::floor((it.shape.aabbMax.x + eps - min_.x) * invCell_)), 0, nx_ - 1);
        z0 = std::clamp(static_cast<int>(std::floor((it.shape.aabbMin.z - eps - min_.z) * invCell_)), 0, nz_ - 1);
        z1 = std::clamp(static_cast<int>(std::floor((it.shape.aabbMax.z + eps - min_.z) * invCell_)), 0, nz_ - 1);
    };
    // The extra last count stays 0, so after the running sum the last start holds the total and
    // cell + 1 is a valid index for the last cell too.
    std::vector<uint32_t> counts(static_cast<size_t>(nx_) * nz_ + 1, 0);
    for (const GridItem& it : items_) {
        int x0, x1, z0, z1;
        cellRange(it, x0, x1, z0, z1);
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x) ++counts[static_cast<size_t>(z) * nx_ + x];
        }
    }
    cellStart_.assign(counts.size(), 0);
    uint32_t sum = 0;
    // Counts of 2, 0, 3 and the extra 0 give starts of 0, 2, 2 and 5: cell 1 is empty and cell 2
    // owns slots 2 to 4.
    for (size_t i = 0; i < counts.size(); ++i) {
        cellStart_[i] = sum;
        sum += counts[i];
    }
    cellItems_.assign(sum, 0);
    // A copy serves as write cursors, since filling moves each one forward and cellStart_ has to
    // keep the beginnings.
    std::vector<uint32_t> fill(cellStart_.begin(), cellStart_.end());
    for (uint32_t i = 0; i < items_.size(); ++i) {
        int x0, x1, z0, z1;
        cellRange(items_[i], x0, x1, z0, z1);
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x) cellItems_[fill[static_cast<size_t>(z) * nx_ + x]++] = i;
        }
    }
}

// Gives each query its own number, so starting one costs an increment instead of clearing mark_.
// When the counter wraps to 0, old marks could match new stamps, so they are wiped and counting
// resumes at 1.
uint32_t StaticGrid::NextStamp() const {
    if (++stamp_ == 0) {
        std::fill(mark_.begin(), mark_.end(), 0);
        stamp_ = 1;
    }
    return stamp_;
}

// Steps a ray through the cells it crosses, nearest first, and hands each cell's index to visit
// with the distance at which the ray leaves it. The walk ends when visit returns true, at the end
// of the ray, or at the edge of the grid. Height matters only in the first test against the bounds
// of the whole grid.
template <class Visit>
void StaticGrid::Walk(const Vec3& origin, const Vec3& dir, float maxDistance, Visit&& visit) const {
    if (items_.empty()) return;
    // A zero component becomes an infinity here. The stepping below uses the inverse only on axes
    // that have a step.
    Vec3 inv(1.0f / dir.x, 1.0f / dir.y, 1.0f / dir.z);
    float t0 = 0.0f;
    float t1 = 0.0f;
    if (!RayAabb(min_, max_, origin, inv, maxDistance, t0, t1)) return;
    Vec3 p = origin + dir * t0;
    // Rounding can put the entry point slightly outside the outer face, hence the clamp.
    int ix = std::clamp(static_cast<int>(std::floor((p.x - min_.x) * invCell_)), 0, nx_ - 1);
    int iz = std::clamp(static_cast<int>(std::floor((p.z - min_.z) * invCell_)), 0, nz_ - 1);
    int stepX = dir.x > 0.0f ? 1 : (dir.x < 0.0f ? -1 : 0);
    int stepZ = dir.z > 0.0f ? 1 : (dir.z < 0.0f ? -1 : 0);
    float tMaxX = FLOAT_INF;
    float tMaxZ = FLOAT_INF;
    float tDeltaX = FLOAT_INF;
    float tDeltaZ = FLOAT_INF;
    if (stepX != 0) {
        // Distance to the first border: the cell's far edge when moving up the axis, its low edge
        // when moving down. With min_.x 0, cells of 2, an origin at 3 and direction +1, ix is 1,
        // the border lies at 4 and tMaxX is 1.
        tMaxX = (min_.x + static_cast<float>(ix + (stepX > 0 ? 1 : 0)) * cell_ - origin.x) * inv.x;
        tDeltaX = cell_ * std::abs(inv.x);
    }
    if (stepZ != 0) {
        tMaxZ = (min_.z + static_cast<float>(iz + (stepZ > 0 ? 1 : 0)) * cell_ - origin.z) * inv.z;
        tDeltaZ = cell_ * std::abs(inv.z);
    }
    // Each axis is stepped in one direction only, so a ray meets at most nx_ + nz_ - 1 cells; the
    // count ends the loop whatever rounding does.
    for (int guard = nx_ + nz_ + 2; guard > 0; --guard) {
        float tExit = std::min({tMaxX, tMaxZ, t1});
        if (visit(static_cast<size_t>(iz) * nx_ + ix, tExit)) return;
        // A vertical ray has both borders at infinity, so tExit equals t1 and the walk ends here
        // after one cell.
        if (tExit >= t1) return;
        // Crosses whichever border comes first. On a tie z steps first, and the x border follows
        // in the next round.
        if (tMaxX < tMaxZ) {
            ix += stepX;
            if (ix < 0 || ix >= nx_) return;
            tMaxX += tDeltaX;
        } else {
            iz += stepZ;
            if (iz < 0 || iz >= nz_) return;
            tMaxZ += tDeltaZ;
        }
    }
}

bool StaticGrid::Raycast(const Vec3& origin, const Vec3& dir, float maxDistance, uint32_t mask, bool hitTriggers,
                         GridHit& out) const {
    if (items_.empty()) return false;
    const uint32_t stamp = NextStamp();
    const Vec3 inv(1.0f / dir.x, 1.0f / dir.y, 1.0f / dir.z);
    bool found = false;
    // Starts at the caller's limit and shrinks with each accepted hit, so later tests work with an
    // ever shorter ray.
    float best = maxDistance;
    // An item stored in this cell may be hit farther along, in a later cell. A hit therefore ends
    // the walk only once it lies within the current cell's exit, since a nearer item could still
    // turn up before it.
    Walk(origin, dir, maxDistance, [&](size_t cell, float tExit) {
        for (uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
            uint32_t i = cellItems_[k];
            // An item that spans several cells is tested once per query.
            if (mark_[i] == stamp) continue;
            mark_[i] = stamp;
            const ItemBox& box = boxes_[i];
            if (!Accept(box, mask, hitTriggers)) continue;
            float t0 = 0.0f;
            float t1 = 0.0f;
            // The box test is a few multiplies; most items fail it.
            if (!RayAabb(box.lo, box.hi, origin, inv, best, t0, t1)) continue;
            const GridItem& it = items_[i];
            float t = 0.0f;
            Vec3 n;
            if (!RayShape(it.shape, origin, dir, best, t, n)) continue;
            // At equal distance the lower id wins, so the result does not depend on the order in
            // which cells are visited.
            if (!found || t < best || (t == best && it.id < items_[out.item].id)) {
                found = true;
                best = t;
                out = GridHit{i, t, n};
            }
        }
        // Later cells only hold points farther than this cell's exit.
        return found && best <= tExit;
    });
    return found;
}

// Keeps the full distance for each test and never stops the walk early, since farther hits count
// too. Hits are appended to out, which is not cleared first.
void StaticGrid::RaycastAll(const Vec3& origin, const Vec3& dir, float maxDistance, uint32_t mask, bool hitTriggers,
                            std::vector<GridHit>& out) const {
    if (items_.empty()) return;
    const uint32_t stamp = NextStamp();
    const Vec3 inv(1.0f / dir.x, 1.0f / dir.y, 1.0f / dir.z);
    Walk(origin, dir, maxDistance, [&](size_t cell, float) {
        for (uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
            uint32_t i = cellItems_[k];
            if (mark_[i] == stamp) continue;
            mark_[i] = stamp;
            const ItemBox& box = boxes_[i];
            if (!Accept(box, mask, hitTriggers)) continue;
            float t0 = 0.0f;
            float t1 = 0.0f;
            if (!RayAabb(box.lo, box.hi, origin, inv, maxDistance, t0, t1)) continue;
            const GridItem& it = items_[i];
            float t = 0.0f;
            Vec3 n;
            if (RayShape(it.shape, origin, dir, maxDistance, t, n)) out.push_back(GridHit{i, t, n});
        }
        return false;
    });
}

void StaticGrid::OverlapSphere(const Vec3& center, float radius, uint32_t mask, bool hitTriggers, bool firstOnly,
                               std::vector<uint32_t>& out) const {
    if (items_.empty()) return;
    // Without these tests the clamps below would pull a sphere far outside the grid into its
    // border cells and test their items for nothing.
    if (center.y + radius < min_.y || center.y - radius > max_.y) return;
    if (center.x + radius < min_.x || center.x - radius > max_.x) return;
    if (center.z + radius < min_.z || center.z - radius > max_.z) return;
    const uint32_t stamp = NextStamp();
    int x0 = std::clamp(static_cast<int>(std::floor((center.x - radius - min_.x) * invCell_)), 0, nx_ - 1);
    int x1 = std::clamp(static_cast<int>(std::floor((center.x + radius - min_.x) * invCell_)), 0, nx_ - 1);
    int z0 = std::clamp(static_cast<int>(std::floor((center.z - radius - min_.z) * invCell_)), 0, nz_ - 1);
    int z1 = std::clamp(static_cast<int>(std::floor((center.z + radius - min_.z) * invCell_)), 0, nz_ - 1);
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            size_t cell = static_cast<size_t>(z) * nx_ + x;
            for (uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
                uint32_t i = cellItems_[k];
                if (mark_[i] == stamp) continue;
                mark_[i] = stamp;
                const ItemBox& box = boxes_[i];
                if (!Accept(box, mask, hitTriggers)) continue;
                // The nearest point of the box to the centre: a sphere that does not reach it
                // cannot touch the shape inside. Comparing squares avoids a root.
                Vec3 q = glm::clamp(center, box.lo, box.hi);
                if (glm::distance2(q, center) > radius * radius) continue;
                if (!OverlapsSphere(items_[i].shape, center, radius)) continue;
                out.push_back(i);
                // Leaving midway is fine for the marks, as the next query brings a new stamp.
                if (firstOnly) return;
            }
        }
    }
}

}  // namespace engine::detail
