/*
 * Forwards static calls to the PhysicsWorld of the current engine. Each call fetches the world
 * through World(), which remembers the last engine and world it found. Without a world, queries
 * answer false or an empty list, Gravity answers zero and the setters do nothing. The cache is
 * static state without a lock, so these calls must not overlap on several threads.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"

namespace engine {

namespace detail {
// Visible outside this source file, unlike CachedEngine, because PhysicsWorld's destructor clears
// the slot through it. The returned reference to the pointer is what lets callers assign it.
PhysicsWorld*& CachedWorld() {
    static PhysicsWorld* world = nullptr;
    return world;
}
}  // namespace detail

namespace {
// This pointer is only compared, never dereferenced. It counts as a match only together with a
// cached world, and a dying world empties that slot.
Engine*& CachedEngine() {
    static Engine* engine = nullptr;
    return engine;
}
}  // namespace

// The cache serves one engine at a time. If engine A is cached and B becomes current, the
// addresses differ, B's world is looked up and the pair is replaced; going back to A costs another
// lookup.
PhysicsWorld* Physics::World() {
    Engine* engine = Engine::CurrentOrNull();
    if (engine == nullptr) return nullptr;
    // Looking the module up costs a dynamic_cast per module; game code asks often.
    if (engine == CachedEngine() && detail::CachedWorld() != nullptr) return detail::CachedWorld();
    PhysicsWorld* world = PhysicsWorld::Of(*engine);
    // A failed lookup is not remembered, so a world added to the engine later is found by the next
    // call.
    if (world != nullptr) {
        CachedEngine() = engine;
        detail::CachedWorld() = world;
    }
    return world;
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* w = World();
    // Without a world the && stops before the call, and hit is left untouched.
    return w != nullptr && w->Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    PhysicsWorld* w = World();
    return w != nullptr && w->Raycast(origin, direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            uint32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* w = World();
    return w != nullptr ? w->RaycastAll(origin, direction, maxDistance, layerMask, triggers) : std::vector<RaycastHit>{};
}

bool Physics::Linecast(const Vec3& from, const Vec3& to, RaycastHit& hit, uint32_t layerMask,
                       QueryTriggerInteraction triggers) {
    PhysicsWorld* w = World();
    return w != nullptr && w->Linecast(from, to, hit, layerMask, triggers);
}

bool Physics::Linecast(const Vec3& from, const Vec3& to, uint32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* w = World();
    return w != nullptr && w->Linecast(from, to, layerMask, triggers);
}

bool Physics::SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit, float maxDistance,
                         uint32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* w = World();
    return w != nullptr && w->SphereCast(origin, radius, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vec3& origin, float radius, const Vec3& direction,
                                               float maxDistance, uint32_t layerMask,
                                               QueryTriggerInteraction triggers) {
    PhysicsWorld* w = World();
    return w != nullptr ? w->SphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers)
                        : std::vector<RaycastHit>{};
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    PhysicsWorld* w = World();
    // An empty list can mean that nothing is in reach or that there is no world; World() tells the
    // two apart.
    return w != nullptr ? w->OverlapSphere(center, radius, layerMask, triggers) : std::vector<Collider*>{};
}

bool Physics::CheckSphere(const Vec3& center, float radius, uint32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* w = World();
    return w != nullptr && w->CheckSphere(center, radius, layerMask, triggers);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    // Without a world the request is dropped, not kept for a world created later.
    if (PhysicsWorld* w = World()) w->IgnoreCollision(a, b, ignore);
}

Vec3 Physics::Gravity() {
    PhysicsWorld* w = World();
    // Zero can therefore mean either weightlessness or no world.
    return w != nullptr ? w->gravity : Vec3(0.0f);
}

void Physics::SetGravity(const Vec3& gravity) {
    // Writes the world's public field, so each world keeps its own gravity, and a value set before
    // a world exists is lost.
    if (PhysicsWorld* w = World()) w->gravity = gravity;
}

}  // namespace engine
