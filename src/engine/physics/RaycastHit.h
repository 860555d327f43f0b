#pragma once
#include "engine/core/Math.h"

namespace engine {

class Collider;
class Object;
class Rigidbody;

// Whether a query reports trigger colliders. USE_GLOBAL follows the world's
// queriesHitTriggers setting.
enum class QueryTriggerInteraction { USE_GLOBAL, IGNORE, COLLIDE };

// One hit of a ray or sphere cast. `normal` is the surface normal at `point`,
// pointing back towards the caster; `distance` is measured along the cast.
struct RaycastHit {
    Collider* collider = nullptr;
    Object* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;
};

}  // namespace engine
