/*
 * Declares static calls that mirror PhysicsWorld's queries with the same parameter order and
 * defaults, so game code needs no world pointer. The target is picked anew on each call, so a call
 * goes to whichever engine is current at that moment. Results are passed on as the world gives
 * them.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Shorthands for the current engine's physics world, for game code. Without a
// world the queries find nothing.
class Physics {
public:
    // As the default reach, infinity leaves a query without a distance limit.
    static constexpr float INF = PhysicsWorld::INF;

    // Null when no engine is current or the current one has no physics world, so test it before
    // use.
    static PhysicsWorld* World();

    static bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance = INF,
                        uint32_t layerMask = Layers::ALL,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::USE_GLOBAL);
    // Tells only whether something was hit. A layer mask given as the third argument would convert
    // to maxDistance, so pass a distance before the mask.
    static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = INF,
                        uint32_t layerMask = Layers::ALL,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::USE_GLOBAL);
    static std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance = INF,
                                              uint32_t layerMask = Layers::ALL,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::USE_GLOBAL);
    // Takes no distance: the segment's own length is the limit, and equal end points hit nothing.
    static bool Linecast(const Vec3& from, const Vec3& to, RaycastHit& hit, uint32_t layerMask = Layers::ALL,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::USE_GLOBAL);
    static bool Linecast(const Vec3& from, const Vec3& to, uint32_t layerMask = Layers::ALL,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::USE_GLOBAL);
    static bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                           float maxDistance = INF, uint32_t layerMask = Layers::ALL,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::USE_GLOBAL);
    // The radius must be above zero or the list stays empty; OverlapSphere and CheckSphere also
    // accept zero.
    static std::vector<RaycastHit> SphereCastAll(const Vec3& origin, float radius, const Vec3& direction,
                                                 float maxDistance = INF, uint32_t layerMask = Layers::ALL,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::USE_GLOBAL);
    static std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, uint32_t layerMask = Layers::ALL,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::USE_GLOBAL);
    static bool CheckSphere(const Vec3& center, float radius, uint32_t layerMask = Layers::ALL,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::USE_GLOBAL);

    // Passing false for ignore lifts an earlier ignore of the same pair.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    // Returns a copy, so changing the result does not change the world; use SetGravity for that.
    static Vec3 Gravity();
    static void SetGravity(const Vec3& gravity);
};

}  // namespace engine
