/*
 * Puts the public physics interface in front of WorldImpl, which does the simulation and the
 * searches. For ray and sphere queries it first checks the arguments, scales a direction to length
 * 1 and resolves the trigger setting to a plain bool. Rejected input yields false or an empty list
 * without reaching WorldImpl. Most other calls pass straight through, and the destructor also
 * empties the cache that the Physics shorthands read.
 */
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

namespace detail {
// The facade's cache of the current engine's world; a dying world clears it.
PhysicsWorld*& CachedWorld();
}  // namespace detail

namespace {

// Checks a ray and normalises its direction, so that maxDistance counts world units whatever the
// direction's length: (0, 3, 4) has length 5 and gives (0, 0.6, 0.8). When this returns false, out
// is left as it was.
bool UnitDirection(const Vec3& origin, const Vec3& direction, float maxDistance, Vec3& out) {
    // The negated test refuses NaN as well as zero and negative distances; infinity is allowed.
    if (!(maxDistance > 0.0f)) return false;
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z)) return false;
    float len = glm::length(direction);
    // A length near zero gives no usable heading, and dividing by zero would spread NaN or
    // infinity into the search. The finite test catches infinite components and those so large
    // that the length overflows.
    if (!(len > 1e-12f) || !std::isfinite(len)) return false;
    out = direction / len;
    return true;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : PhysicsWorld(Engine::Current()) {}

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<detail::WorldImpl>(*this, engine)) {}

// The comparison matters because the cached world may belong to another engine. Without the reset,
// Physics::World() could hand out a dangling pointer while the same engine is still current.
PhysicsWorld::~PhysicsWorld() {
    if (detail::CachedWorld() == this) detail::CachedWorld() = nullptr;
}

PhysicsWorld* PhysicsWorld::Of(Engine& engine) { return engine.GetModule<PhysicsWorld>(); }

void PhysicsWorld::OnPhysicsStep(float stepSeconds) { impl_->Step(stepSeconds); }

void PhysicsWorld::SyncTransforms() { impl_->FullSync(); }

size_t PhysicsWorld::ColliderCount() const { return impl_->ColliderCount(); }

size_t PhysicsWorld::BodyCount() const { return impl_->BodyCount(); }

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) { impl_->SetIgnored(a, b, ignore); }

bool PhysicsWorld::IsCollisionIgnored(const Collider& a, const Collider& b) const { return impl_->IsIgnored(a, b); }

// COLLIDE overrides the world's flag, USE_GLOBAL follows it, and any other value leaves triggers
// out. The flag is read at each query, so a change applies from the next one.
static bool HitsTriggers(const PhysicsWorld& w, QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::COLLIDE || (q == QueryTriggerInteraction::USE_GLOBAL && w.queriesHitTriggers);
}

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                           uint32_t layerMask, QueryTriggerInteraction triggers) {
    Vec3 d;
    if (!UnitDirection(origin, direction, maxDistance, d)) return false;
    return impl_->Raycast(origin, d, maxDistance, layerMask, HitsTriggers(*this, triggers), &hit);
}

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                           QueryTriggerInteraction triggers) {
    Vec3 d;
    if (!UnitDirection(origin, direction, maxDistance, d)) return false;
    // The null pointer stands for a caller that wants only yes or no.
    return impl_->Raycast(origin, d, maxDistance, layerMask, HitsTriggers(*this, triggers), nullptr);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                 uint32_t layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    Vec3 d;
    if (UnitDirection(origin, direction, maxDistance, d)) {
        impl_->RaycastAll(origin, d, maxDistance, layerMask, HitsTriggers(*this, triggers), out);
    }
    return out;
}

// The difference gives the heading and its length the limit, so the ray ends at `to`: from (0, 0,
// 0) to (3, 4, 0) it runs along (0.6, 0.8, 0) for 5 units. Equal points give a limit of 0, which
// UnitDirection refuses, so the answer is false.
bool PhysicsWorld::Linecast(const Vec3& from, const Vec3& to, RaycastHit& hit, uint32_t layerMask,
                            QueryTriggerInteraction triggers) {
    return Raycast(from, to - from, hit, glm::length(to - from), layerMask, triggers);
}

bool PhysicsWorld::Linecast(const Vec3& from, const Vec3& to, uint32_t layerMask, QueryTriggerInteraction triggers) {
    return Raycast(from, to - from, glm::length(to - from), layerMask, triggers);
}

bool PhysicsWorld::SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                              float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers) {
    Vec3 d;
    // A zero, negative or NaN radius finds nothing; the sweep does not turn into a ray.
    if (!(radius > 0.0f) || !UnitDirection(origin, direction, maxDistance, d)) return false;
    return impl_->SphereCast(origin, radius, d, maxDistance, layerMask, HitsTriggers(*this, triggers), &hit);
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const Vec3& origin, float radius, const Vec3& direction,
                                                    float maxDistance, uint32_t layerMask,
                                                    QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    Vec3 d;
    if (radius > 0.0f && UnitDirection(origin, direction, maxDistance, d)) {
        impl_->SphereCastAll(origin, radius, d, maxDistance, layerMask, HitsTriggers(*this, triggers), out);
    }
    return out;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, uint32_t layerMask,
                                                   QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    // Unlike the sweeps, a radius of zero is accepted and asks about a single point. A negative or
    // NaN radius skips the search.
    if (radius >= 0.0f) impl_->OverlapSphere(center, radius, layerMask, HitsTriggers(*this, triggers), false, out);
    return out;
}

bool PhysicsWorld::CheckSphere(const Vec3& center, float radius, uint32_t layerMask,
                               QueryTriggerInteraction triggers) {
    // The list is needed only for the call: the answer depends on whether it is empty, not on
    // which colliders it holds.
    std::vector<Collider*> out;
    if (radius >= 0.0f) impl_->OverlapSphere(center, radius, layerMask, HitsTriggers(*this, triggers), true, out);
    return !out.empty();
}

}  // namespace engine
