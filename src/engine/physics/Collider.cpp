/*
 * Ties a collider component to the simulation: OnEnable registers it with the engine's WorldImpl,
 * setters report shape changes while world_ is set, and disabling or destruction removes it.
 * GetBounds, ClosestPoint and Raycast ask for the world shape on each call and do not check for
 * registration.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/ColliderShapes.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

// Covers a collider that is destroyed while still registered, so that the world is told before the
// memory goes.
Collider::~Collider() {
    if (world_ != nullptr) world_->RemoveCollider(*this);
}

void Collider::SetCenter(const Vec3& center) {
    if (center == center_) return;
    center_ = center;
    ShapeChanged();
}

void Collider::SetTrigger(bool isTrigger) {
    if (isTrigger == isTrigger_) return;
    isTrigger_ = isTrigger;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (world_ != nullptr) world_->ColliderChanged(*this);
}

// While attachments are current, the simulation's own record answers without a search, and a null
// body there means a static collider. Otherwise the walk up the parents decides; it passes over a
// disabled body and goes on to an enabled one higher up.
Rigidbody* Collider::AttachedRigidbody() const {
    if (entry_ != nullptr && world_ != nullptr && world_->AttachmentsCurrent()) {
        return entry_->body != nullptr ? entry_->body->body : nullptr;
    }
    for (const Transform* t = &GetTransform(); t != nullptr; t = t->Parent()) {
        Rigidbody* rb = t->GetGameObject().GetComponent<Rigidbody>();
        if (rb != nullptr && rb->IsActiveAndEnabled()) return rb;
    }
    return nullptr;
}

Bounds Collider::GetBounds() const {
    detail::WorldShape s = detail::ComputeWorldShape(*this);
    return Bounds::FromMinMax(s.aabbMin, s.aabbMax);
}

Vec3 Collider::ClosestPoint(const Vec3& point) const {
    return detail::ClosestPoint(detail::ComputeWorldShape(*this), point);
}

bool Collider::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance) const {
    float len = glm::length(direction);
    // The negated comparison refuses a NaN distance too. Whenever this method returns false, hit
    // keeps its old contents.
    if (len < 1e-12f || !(maxDistance > 0.0f)) return false;
    // With a unit direction, t is a distance in world units and can be stored as hit.distance.
    Vec3 dir = direction / len;
    float t = 0.0f;
    Vec3 n;
    if (!detail::RayShape(detail::ComputeWorldShape(*this), origin, dir, maxDistance, t, n)) return false;
    hit.collider = const_cast<Collider*>(this);
    hit.gameObject = &GetGameObject();
    hit.rigidbody = AttachedRigidbody();
    hit.point = origin + dir * t;
    hit.normal = n;
    hit.distance = t;
    return true;
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Of(GetEngine())) world->impl_->AddCollider(*this);
}

void Collider::OnDisable() {
    if (world_ != nullptr) world_->RemoveCollider(*this);
}

void Collider::OnDestroy() {
    if (world_ != nullptr) world_->RemoveCollider(*this);
    // The ignore table outlives registration; a destroyed collider leaves it.
    if (PhysicsWorld* world = PhysicsWorld::Of(GetEngine())) world->impl_->ForgetCollider(*this);
}

}  // namespace engine
