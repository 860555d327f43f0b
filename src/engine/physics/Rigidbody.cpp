/*
 * Collects what is asked of a physics body until the world acts on it: forces, torques, angular
 * impulses and move targets wait in pending members, while plain velocity changes are written at
 * once. Enabling registers the body with the engine's PhysicsWorld. Disabling, destroying and the
 * destructor each unregister it, and only the first of them has an effect, because removal clears
 * world_.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

namespace {
constexpr float MIN_MASS = 1e-4f;
}

Rigidbody::~Rigidbody() {
    if (world_ != nullptr) world_->RemoveBody(*this);
}

void Rigidbody::SetKinematic(bool isKinematic) {
    // An equal value stops here, since BodyChanged flags the body and its colliders for a rebuild.
    if (isKinematic == isKinematic_) return;
    isKinematic_ = isKinematic;
    if (world_ != nullptr) world_->BodyChanged(*this);
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    constraints = freeze ? (constraints | RigidbodyConstraints::FREEZE_ROTATION)
                         : (constraints & ~RigidbodyConstraints::FREEZE_ROTATION);
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    switch (mode) {
        case ForceMode::FORCE:
            pendingForce_ += force;
            break;
        case ForceMode::ACCELERATION:
            // Stored as a force, so the mass is multiplied in: 3 on a mass of 2 adds 6.
            pendingForce_ += force * std::max(mass, MIN_MASS);
            break;
        case ForceMode::IMPULSE:
            // The floor keeps a mass of zero from dividing by zero.
            velocity += force / std::max(mass, MIN_MASS);
            break;
        case ForceMode::VELOCITY_CHANGE:
            velocity += force;
            break;
    }
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    switch (mode) {
        case ForceMode::FORCE:
            pendingTorque_ += torque;
            break;
        case ForceMode::ACCELERATION:
            // An angular acceleration over one step, whatever the inertia.
            angularVelocity += torque * GetTime().fixedDeltaTime;
            break;
        case ForceMode::IMPULSE:
            // Turning this into a velocity takes the inertia, which the Bullet body holds.
            pendingAngularImpulse_ += torque;
            break;
        case ForceMode::VELOCITY_CHANGE:
            angularVelocity += torque;
            break;
    }
}

void Rigidbody::MovePosition(const Vec3& position) { movePosition_ = position; }

void Rigidbody::MoveRotation(const Quat& rotation) { moveRotation_ = glm::normalize(rotation); }

Vec3 Rigidbody::Position() const { return GetTransform().Position(); }

Quat Rigidbody::Rotation() const { return GetTransform().Rotation(); }

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Of(GetEngine())) world->impl_->AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (world_ != nullptr) world_->RemoveBody(*this);
}

void Rigidbody::OnDestroy() {
    if (world_ != nullptr) world_->RemoveBody(*this);
}

}  // namespace engine
