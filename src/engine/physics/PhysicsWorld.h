#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Rigidbody;

namespace detail {
class WorldImpl;
}

// The physics of one engine: add it with engine.AddModule<PhysicsWorld>().
//
// Each physics step (Engine frame phase 4, after FixedUpdate):
//   1. transforms moved since the last step are copied into the simulation
//   2. queued kinematic moves are swept, one body after another by object serial
//   3. dynamic bodies get drag, gravity, constant and queued forces, and the
//      simulation advances by exactly one step of the given length
//   4. dynamic bodies' poses and velocities are written back to them
//   5. trigger and collision exits, then enters, are dispatched to the
//      components of both objects, ordered by (object serial, collider) pairs
// Pairs of colliders report only when their layers collide, the pair is not
// ignored and one side has a Rigidbody (collisions need a dynamic body or a
// kinematic sweep). Disabling or destroying a collider drops its contacts
// without exit events.
//
// Queries see transforms moved since the last step. Ray queries against
// static colliders (those without a Rigidbody) use an exact grid; moving
// colliders are asked of Bullet; the nearest answer wins.
class PhysicsWorld : public EngineModule {
public:
    static constexpr float INF = std::numeric_limits<float>::infinity();

    // Uses Engine::Current().
    PhysicsWorld();
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The engine's world, or null when it has none.
    static PhysicsWorld* Of(Engine& engine);

    // Acceleration of bodies with useGravity; the simulation itself has none.
    Vec3 gravity{0.0f, -9.81f, 0.0f};
    // Whether queries with QueryTriggerInteraction::USE_GLOBAL report triggers.
    bool queriesHitTriggers = true;
    // Off: every ray query goes through Bullet alone (for comparisons).
    bool useStaticFastPath = true;

    void OnPhysicsStep(float stepSeconds) override;

    // No contacts or trigger events between the two, and kinematic sweeps pass.
    void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    bool IsCollisionIgnored(const Collider& a, const Collider& b) const;

    bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance = INF,
                 uint32_t layerMask = Layers::ALL,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::USE_GLOBAL);
    bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = INF, uint32_t layerMask = Layers::ALL,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::USE_GLOBAL);
    // Every collider the ray enters, nearest first (one hit per collider).
    std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance = INF,
                                       uint32_t layerMask = Layers::ALL,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::USE_GLOBAL);
    bool Linecast(const Vec3& from, const Vec3& to, RaycastHit& hit, uint32_t layerMask = Layers::ALL,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::USE_GLOBAL);
    bool Linecast(const Vec3& from, const Vec3& to, uint32_t layerMask = Layers::ALL,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::USE_GLOBAL);
    // A sphere swept along the direction; colliders it overlaps at the start are not reported.
    bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit, float maxDistance = INF,
                    uint32_t layerMask = Layers::ALL,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::USE_GLOBAL);
    // Every collider the sweep touches, nearest first; those overlapping the start
    // come first with distance 0 and the normal against the direction.
    std::vector<RaycastHit> SphereCastAll(const Vec3& origin, float radius, const Vec3& direction,
                                          float maxDistance = INF, uint32_t layerMask = Layers::ALL,
                                          QueryTriggerInteraction triggers = QueryTriggerInteraction::USE_GLOBAL);
    // Colliders touching or inside the sphere, nearest surface first.
    std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, uint32_t layerMask = Layers::ALL,
                                         QueryTriggerInteraction triggers = QueryTriggerInteraction::USE_GLOBAL);
    bool CheckSphere(const Vec3& center, float radius, uint32_t layerMask = Layers::ALL,
                     QueryTriggerInteraction triggers = QueryTriggerInteraction::USE_GLOBAL);

    // Copies moved transforms into the simulation now (queries do it themselves).
    void SyncTransforms();

    size_t ColliderCount() const;
    size_t BodyCount() const;

private:
    friend class Collider;
    friend class Rigidbody;

    std::unique_ptr<detail::WorldImpl> impl_;
};

}  // namespace engine
