#pragma once
// A uniform grid over the ground plane (x-z) holding the static colliders, for
// exact ray and sphere tests that need not walk Bullet's tree. Items are
// stored in each cell their bounding box touches; a ray walks the cells it
// crosses in order and stops once the best hit lies before the next cell.
#include <cstdint>
#include <vector>

#include "engine/physics/detail/WorldShape.h"

namespace engine::detail {

struct ColliderEntry;

struct GridItem {
    WorldShape shape;
    uint32_t layerBit = 1;
    bool trigger = false;
    uint64_t id = 0;  // tie-breaker between equal distances
    ColliderEntry* entry = nullptr;
};

struct GridHit {
    uint32_t item = 0;
    float t = 0.0f;
    Vec3 normal{0.0f};
};

class StaticGrid {
public:
    void Build(std::vector<GridItem> items);
    bool Empty() const { return items_.empty(); }
    size_t Size() const { return items_.size(); }
    const GridItem& Item(uint32_t index) const { return items_[index]; }

    // Nearest hit within maxDistance (dir is a unit vector).
    bool Raycast(const Vec3& origin, const Vec3& dir, float maxDistance, uint32_t mask, bool hitTriggers,
                 GridHit& out) const;
    // Every item hit within maxDistance, unordered.
    void RaycastAll(const Vec3& origin, const Vec3& dir, float maxDistance, uint32_t mask, bool hitTriggers,
                    std::vector<GridHit>& out) const;
    // Items touching the sphere, unordered; stops at the first when `firstOnly`.
    void OverlapSphere(const Vec3& center, float radius, uint32_t mask, bool hitTriggers, bool firstOnly,
                       std::vector<uint32_t>& out) const;

    float CellSize() const { return cell_; }

private:
    template <class Visit>
    void Walk(const Vec3& origin, const Vec3& dir, float maxDistance, Visit&& visit) const;
    uint32_t NextStamp() const;

    // What the inner loops read, packed apart from the shapes.
    struct ItemBox {
        Vec3 lo;
        uint32_t layerBit;
        Vec3 hi;
        uint32_t trigger;
    };
    bool Accept(const ItemBox& b, uint32_t mask, bool hitTriggers) const {
        return (b.layerBit & mask) != 0 && (hitTriggers || b.trigger == 0);
    }

    std::vector<GridItem> items_;
    std::vector<ItemBox> boxes_;
    std::vector<uint32_t> cellStart_;  // per cell, into cellItems_; one extra at the end
    std::vector<uint32_t> cellItems_;
    mutable std::vector<uint32_t> mark_;
    mutable uint32_t stamp_ = 0;
    Vec3 min_{0.0f};
    Vec3 max_{0.0f};
    float cell_ = 1.0f;
    float invCell_ = 1.0f;
    int nx_ = 0;
    int nz_ = 0;
};

}  // namespace engine::detail
