#pragma once
#include "engine/core/Math.h"

namespace engine {

class Collider;
class Object;
class Rigidbody;

// What a component learns about a contact. `collider`, `gameObject` and
// `rigidbody` describe the other side; `thisCollider` is the receiver's own.
// `normal` points from the other side towards the receiver; `relativeVelocity`
// is the other side's velocity minus the receiver's at the moment of contact.
struct Collision {
    Collider* collider = nullptr;
    Object* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;
    Collider* thisCollider = nullptr;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    Vec3 relativeVelocity{0.0f};
};

}  // namespace engine
