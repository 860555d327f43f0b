#pragma once
// Exact world-space geometry of one collider: an oriented box, a sphere or a
// capsule. The static fast path and the overlap tests answer from this, so it
// must agree with what Bullet sees for the same collider.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine::detail {

enum class ShapeKind : uint8_t { BOX, SPHERE, CAPSULE };

struct WorldShape {
    ShapeKind kind = ShapeKind::SPHERE;
    Vec3 center{0.0f};
    // World axes of the shape (unit columns); boxes and capsules use them.
    Vec3 axis[3] = {VEC3_RIGHT, VEC3_UP, VEC3_FORWARD};
    Vec3 halfExtents{0.5f};  // box
    float radius = 0.5f;     // sphere, capsule
    Vec3 segA{0.0f};         // capsule cap centres
    Vec3 segB{0.0f};
    Vec3 aabbMin{0.0f};
    Vec3 aabbMax{0.0f};

    static WorldShape Box(const Vec3& center, const Quat& rotation, const Vec3& halfExtents);
    static WorldShape Sphere(const Vec3& center, float radius);
    // halfSegment: half the distance between the cap centres; axisIndex 0/1/2 = local x/y/z.
    static WorldShape Capsule(const Vec3& center, const Quat& rotation, float radius, float halfSegment, int axisIndex);

    void ComputeAabb();
};

// First entry of a ray (unit direction) into the shape within [0, maxDistance].
// A ray that starts inside the shape does not hit it.
bool RayShape(const WorldShape& s, const Vec3& origin, const Vec3& dir, float maxDistance, float& t, Vec3& normal);

// Slab test against an axis-aligned box: the parameter range [t0, t1] inside it.
// Inline: the grid runs it for every candidate of every ray.
inline bool RayAabb(const Vec3& aabbMin, const Vec3& aabbMax, const Vec3& origin, const Vec3& invDir,
                    float maxDistance, float& t0, float& t1) {
    float lo = 0.0f;
    float hi = maxDistance;
    for (int i = 0; i < 3; ++i) {
        if (std::isinf(invDir[i])) {
            if (origin[i] < aabbMin[i] || origin[i] > aabbMax[i]) return false;
            continue;
        }
        float a = (aabbMin[i] - origin[i]) * invDir[i];
        float b = (aabbMax[i] - origin[i]) * invDir[i];
        lo = std::max(lo, std::min(a, b));
        hi = std::min(hi, std::max(a, b));
    }
    t0 = lo;
    t1 = hi;
    return lo <= hi;
}

// The point of the shape nearest to p (p itself when p is inside).
Vec3 ClosestPoint(const WorldShape& s, const Vec3& p);
bool Contains(const WorldShape& s, const Vec3& p);
// Distance from p to the shape; 0 inside.
float DistanceTo(const WorldShape& s, const Vec3& p);
bool OverlapsSphere(const WorldShape& s, const Vec3& center, float radius);

}  // namespace engine::detail
