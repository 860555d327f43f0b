#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Rigidbody;

namespace detail {
struct ColliderEntry;
class WorldImpl;
}  // namespace detail

// Base of the box, sphere and capsule colliders. A collider takes part in
// physics while it is enabled and its object is active; it follows its
// object's world pose (scale multiplies its size) and uses its object's layer.
// Colliders on an object with a Rigidbody, or on its children, move with that
// body; the others are static.
class Collider : public Component {
public:
    enum class Kind { BOX, SPHERE, CAPSULE };

    ~Collider() override;

    Kind GetKind() const { return kind_; }

    // Centre of the shape in the object's local space.
    const Vec3& Center() const { return center_; }
    void SetCenter(const Vec3& center);

    // A trigger reports overlaps and never blocks or pushes anything.
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger);

    // The enabled Rigidbody on this object or its nearest ancestor that has one.
    Rigidbody* AttachedRigidbody() const;

    // World-space bounding box of the shape at the transform's current pose.
    Bounds GetBounds() const;
    // The point of the shape nearest to `point` (the point itself when inside).
    Vec3 ClosestPoint(const Vec3& point) const;
    // A ray against this collider alone; a ray starting inside does not hit.
    bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance) const;

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

protected:
    explicit Collider(Kind kind) : kind_(kind) {}
    // Derived setters call this so that the world rebuilds the shape.
    void ShapeChanged();

private:
    friend class detail::WorldImpl;

    Kind kind_;
    Vec3 center_{0.0f};
    bool isTrigger_ = false;
    detail::WorldImpl* world_ = nullptr;
    detail::ColliderEntry* entry_ = nullptr;
};

}  // namespace engine
