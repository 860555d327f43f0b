/*
 * Builds world-space boxes, spheres and capsules and answers ray, nearest-point, containment and
 * sphere-overlap queries on them. The factories fill in the fields for their kind and finish with
 * ComputeAabb, so code that edits a shape afterwards must call it again to keep the bounds in
 * step. The queries branch on kind and rely on unit axes and non-negative sizes. Ray directions
 * must have unit length, because the sphere quadratic leaves out its leading coefficient and t is
 * compared with maxDistance.
 */
#include "engine/physics/detail/WorldShape.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {

// RayBox compares this with the ray's component along an axis, RayCapsule with a squared length,
// where it stands for about 1e-6 of sideways motion.
constexpr float PARALLEL_EPS = 1e-12f;

// Projects p on the segment and clamps the result to its ends. With a at 0, b at 4 and p at 6 on
// the x axis, s is 24 / 16 = 1.5, clamped to 1, which gives b. Coinciding ends return a before the
// division by zero.
Vec3 ClosestOnSegment(const Vec3& a, const Vec3& b, const Vec3& p) {
    Vec3 ab = b - a;
    float len2 = glm::dot(ab, ab);
    if (len2 <= 0.0f) return a;
    float s = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * s;
}

// Takes the smaller root of t*t + 2*b*t + cc = 0. Five units from the centre of a unit sphere and
// facing it, b is -5, cc is 24 and disc is 1, so t is 4. From inside, that root is negative and
// the ray misses.
bool RaySphere(const Vec3& c, float r, const Vec3& o, const Vec3& d, float& t) {
    Vec3 m = o - c;
    float b = glm::dot(m, d);
    float cc = glm::dot(m, m) - r * r;
    if (cc > 0.0f && b > 0.0f) return false;
    float disc = b * b - cc;
    if (disc < 0.0f) return false;
    t = -b - std::sqrt(disc);
    return t >= 0.0f;
}

bool RayBox(const WorldShape& s, const Vec3& o, const Vec3& d, float maxDistance, float& t, Vec3& normal) {
    Vec3 rel = o - s.center;
    float tmin = -INFINITY;
    float tmax = INFINITY;
    int hitAxis = -1;
    float hitSign = 1.0f;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        float lo = glm::dot(rel, s.axis[i]);
        float ld = glm::dot(d, s.axis[i]);
        float h = s.halfExtents[i];
        if (std::abs(lo) > h) inside = false;
        if (std::abs(ld) < PARALLEL_EPS) {
            if (std::abs(lo) > h) return false;
            continue;
        }
        float inv = 1.0f / ld;
        float t1 = (-h - lo) * inv;
        float t2 = (h - lo) * inv;
        // Entering through the face that looks against the ray.
        float sign = ld > 0.0f ? -1.0f : 1.0f;
        if (t1 > t2) std::swap(t1, t2);
        // The last slab to be entered is where the ray meets the box, so its axis gives the
        // normal. On a tie at an edge the lower axis index stays.
        if (t1 > tmin) {
            tmin = t1;
            hitAxis = i;
            hitSign = sign;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (inside || hitAxis < 0) return false;
    if (tmin < 0.0f || tmin > maxDistance) return false;
    t = tmin;
    normal = s.axis[hitAxis] * hitSign;
    return true;
}

bool RayCapsule(const WorldShape& s, const Vec3& o, const Vec3& d, float maxDistance, float& t, Vec3& normal) {
    const float r = s.radius;
    Vec3 ab = s.segB - s.segA;
    float len = glm::length(ab);
    // A start inside has to be refused up front: from within one cap the ray could still enter the
    // other and report a hit inside the capsule.
    if (glm::distance2(ClosestOnSegment(s.segA, s.segB, o), o) <= r * r) return false;
    float best = INFINITY;
    Vec3 bestNormal{0.0f};
    if (len > 0.0f) {
        Vec3 u = ab / len;
        Vec3 m = o - s.segA;
        float md = glm::dot(m, u);
        float dd = glm::dot(d, u);
        // Without their parts along the axis, ray and origin reduce the side to a circle test in
        // the plane across it. dp need not have unit length, so a stays in the quadratic.
        Vec3 dp = d - u * dd;
        Vec3 mp = m - u * md;
        float a = glm::dot(dp, dp);
        if (a > PARALLEL_EPS) {
            float b = glm::dot(mp, dp);
            float c = glm::dot(mp, mp) - r * r;
            float disc = b * b - a * c;
            if (disc >= 0.0f) {
                float tc = (-b - std::sqrt(disc)) / a;
                float sAxis = md + tc * dd;
                // A point on the infinite cylinder counts only between the cap centres; beyond
                // them the caps decide.
                if (tc >= 0.0f && sAxis >= 0.0f && sAxis <= len) {
                    best = tc;
                    Vec3 p = o + d * tc;
                    bestNormal = (p - (s.segA + u * sAxis)) / r;
                }
            }
        }
    }
    // The caps lie inside the infinite cylinder, so the earliest entry of the
    // three pieces is the capsule's entry.
    for (const Vec3* cap : {&s.segA, &s.segB}) {
        float ts = 0.0f;
        if (RaySphere(*cap, r, o, d, ts) && ts < best) {
            best = ts;
            bestNormal = (o + d * ts - *cap) / r;
        }
    }
    if (best > maxDistance) return false;
    t = best;
    normal = glm::normalize(bestNormal);
    return true;
}

}  // namespace

WorldShape WorldShape::Box(const Vec3& center, const Quat& rotation, const Vec3& halfExtents) {
    WorldShape s;
    s.kind = ShapeKind::BOX;
    s.center = center;
    glm::mat3 m = glm::mat3_cast(rotation);
    for (int i = 0; i < 3; ++i) s.axis[i] = glm::normalize(m[i]);
    s.halfExtents = glm::abs(halfExtents);
    s.ComputeAabb();
    return s;
}

WorldShape WorldShape::Sphere(const Vec3& center, float radius) {
    WorldShape s;
    s.kind = ShapeKind::SPHERE;
    s.center = center;
    s.radius = std::abs(radius);
    s.ComputeAabb();
    return s;
}

// A negative halfSegment counts as zero, which leaves both cap centres at center and makes the
// capsule a sphere. With axis 1, no rotation, radius 0.5 and halfSegment 1 around the origin, the
// caps sit at y -1 and +1 and the bounds reach from -1.5 to 1.5.
WorldShape WorldShape::Capsule(const Vec3& center, const Quat& rotation, float radius, float halfSegment,
                               int axisIndex) {
    WorldShape s;
    s.kind = ShapeKind::CAPSULE;
    s.center = center;
    glm::mat3 m = glm::mat3_cast(rotation);
    for (int i = 0; i < 3; ++i) s.axis[i] = glm::normalize(m[i]);
    s.radius = std::abs(radius);
    Vec3 along = s.axis[std::clamp(axisIndex, 0, 2)] * std::max(0.0f, halfSegment);
    s.segA = center - along;
    s.segB = center + along;
    s.ComputeAabb();
    return s;
}

void WorldShape::ComputeAabb() {
    switch (kind) {
        case ShapeKind::BOX: {
            // Each axis adds its absolute share to the reach. Unit half extents turned 45 degrees
            // about z reach 0.707 + 0.707 = 1.414 along x.
            Vec3 ext = glm::abs(axis[0]) * halfExtents.x + glm::abs(axis[1]) * halfExtents.y +
                       glm::abs(axis[2]) * halfExtents.z;
            aabbMin = center - ext;
            aabbMax = center + ext;
            break;
        }
        case ShapeKind::SPHERE:
            aabbMin = center - Vec3(radius);
            aabbMax = center + Vec3(radius);
            break;
        case ShapeKind::CAPSULE:
            aabbMin = glm::min(segA, segB) - Vec3(radius);
            aabbMax = glm::max(segA, segB) + Vec3(radius);
            break;
    }
}

bool RayShape(const WorldShape& s, const Vec3& origin, const Vec3& dir, float maxDistance, float& t, Vec3& normal) {
    switch (s.kind) {
        case ShapeKind::BOX:
            return RayBox(s, origin, dir, maxDistance, t, normal);
        case ShapeKind::SPHERE: {
            float ts = 0.0f;
            if (!RaySphere(s.center, s.radius, origin, dir, ts) || ts > maxDistance) return false;
            // RaySphere accepts a start on the surface facing inwards with t = 0; this turns it
            // down, as the capsule test does.
            if (glm::distance2(origin, s.center) <= s.radius * s.radius) return false;
            t = ts;
            normal = glm::normalize(origin + dir * ts - s.center);
            return true;
        }
        case ShapeKind::CAPSULE:
            return RayCapsule(s, origin, dir, maxDistance, t, normal);
    }
    return false;
}

Vec3 ClosestPoint(const WorldShape& s, const Vec3& p) {
    switch (s.kind) {
        case ShapeKind::BOX: {
            Vec3 rel = p - s.center;
            Vec3 out = s.center;
            for (int i = 0; i < 3; ++i) {
                float c = std::clamp(glm::dot(rel, s.axis[i]), -s.halfExtents[i], s.halfExtents[i]);
                out += s.axis[i] * c;
            }
            return out;
        }
        case ShapeKind::SPHERE: {
            Vec3 rel = p - s.center;
            float d2 = glm::dot(rel, rel);
            if (d2 <= s.radius * s.radius) return p;
            return s.center + rel * (s.radius / std::sqrt(d2));
        }
        case ShapeKind::CAPSULE: {
            Vec3 q = ClosestOnSegment(s.segA, s.segB, p);
            Vec3 rel = p - q;
            float d2 = glm::dot(rel, rel);
            if (d2 <= s.radius * s.radius) return p;
            return q + rel * (s.radius / std::sqrt(d2));
        }
    }
    return p;
}

bool Contains(const WorldShape& s, const Vec3& p) {
    switch (s.kind) {
        case ShapeKind::BOX: {
            Vec3 rel = p - s.center;
            for (int i = 0; i < 3; ++i) {
                if (std::abs(glm::dot(rel, s.axis[i])) > s.halfExtents[i]) return false;
            }
            return true;
        }
        case ShapeKind::SPHERE:
            return glm::distance2(p, s.center) <= s.radius * s.radius;
        case ShapeKind::CAPSULE:
            return glm::distance2(ClosestOnSegment(s.segA, s.segB, p), p) <= s.radius * s.radius;
    }
    return false;
}

float DistanceTo(const WorldShape& s, const Vec3& p) { return glm::distance(ClosestPoint(s, p), p); }

// Touching counts as overlap. Spheres and capsules grow by the radius, which leaves a point test
// against the centre or segment; a box goes through its closest point instead.
bool OverlapsSphere(const WorldShape& s, const Vec3& center, float radius) {
    switch (s.kind) {
        case ShapeKind::SPHERE: {
            float r = s.radius + radius;
            return glm::distance2(center, s.center) <= r * r;
        }
        case ShapeKind::CAPSULE: {
            float r = s.radius + radius;
            return glm::distance2(ClosestOnSegment(s.segA, s.segB, center), center) <= r * r;
        }
        case ShapeKind::BOX:
            return glm::distance2(ClosestPoint(s, center), center) <= radius * radius;
    }
    return false;
}

}  // namespace engine::detail
