#pragma once
// What the world keeps per registered collider and body. Private to the
// physics library: this header brings in Bullet.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/detail/WorldShape.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

struct BodyEntry;

// Tells the Bullet objects apart through their user index.
constexpr int OWNER_COLLIDER = 1;
constexpr int OWNER_BODY = 2;

enum class Role : uint8_t {
    NONE,
    STATIC,     // no body: never moves during play, answered by the grid
    KINEMATIC,  // on a kinematic body: own object, moved by sweeps or teleports
    CHILD,      // solid collider of a dynamic body: a child of the body's compound
    FOLLOWER,   // trigger on a dynamic body: own object that follows the body
};

struct ColliderEntry {
    Collider* collider = nullptr;
    uint64_t id = 0;         // registration order
    uint64_t serial = 0;     // the object's serial, for event order
    uint64_t handleKey = 0;  // identity in the ignore table
    int ignoreCount = 0;     // ignored pairs that involve this collider
    BodyEntry* body = nullptr;
    Role role = Role::NONE;
    int layer = 0;
    bool trigger = false;
    bool rebuild = true;
    uint64_t stamp = 0;  // transform stamp last copied
    Vec3 scale{1.0f};    // lossy scale the shape was built for
    std::unique_ptr<btConvexShape> shape;
    std::unique_ptr<btCollisionObject> object;  // all roles but CHILD
    btTransform worldXf = btTransform::getIdentity();
    btTransform local = btTransform::getIdentity();  // CHILD: pose in the body
    int childIndex = -1;
    WorldShape geom;  // exact world geometry

    bool Solid() const { return !trigger; }
};

struct BodyEntry {
    Rigidbody* body = nullptr;
    uint64_t id = 0;
    uint64_t serial = 0;
    bool dynamic = false;  // built as a dynamic body
    bool rebuild = true;
    uint64_t stamp = 0;
    std::vector<ColliderEntry*> colliders;  // attached, by id
    std::vector<ColliderEntry*> children;   // compound children, by index
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btSphereShape> placeholder;
    std::unique_ptr<btRigidBody> rigid;
    float builtMass = -1.0f;
    uint32_t builtConstraints = 0xffffffffu;
    Vec3 stepVelocity{0.0f};  // dynamic: before the step; kinematic: moved / step length
};

inline btVector3 ToBt(const Vec3& v) { return btVector3(v.x, v.y, v.z); }
inline btQuaternion ToBt(const Quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Vec3 ToVec(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
inline Quat ToQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

}  // namespace engine::detail
