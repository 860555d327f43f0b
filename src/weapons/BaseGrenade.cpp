/*
 * Throws a grenade on a timed arc: the launch speed is solved from a peak height and the target,
 * then the body is handed to physics with its own downward pull.
 */
#include "weapons/BaseGrenade.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/GameConstants.h"
#include "hero/HeroHooks.h"

namespace GameWeapons {

using engine::Vec3;

void BaseGrenade::Awake() {
    gravity = Constants::GamePlayConstants::GRENADE_THROW_GRAVITY;
    height = Constants::GamePlayConstants::GRENADE_THROE_HEIGHT;
    body_ = GetComponent<engine::Rigidbody>();
}

// Splits the flight into rise and fall, then spreads the horizontal distance over the total time.
// Gravity must be negative and height positive for the roots to be real. With gravity -34, height
// 5 and a level target 10 units off, v is about 18.4, t about 1.08 and the horizontal speed about
// 9.2.
Vec3 BaseGrenade::CalculateLaunchVelocity() const {
    const Vec3 start = body_ != nullptr ? body_->Position() : GetTransform().Position();
    const Vec3 d = TargetPos - start;
    const float v = std::sqrt(-2.0f * gravity * height);
    const float t = std::sqrt(-2.0f * height / gravity) + std::sqrt(std::max(0.0f, 2.0f * (d.y - height) / gravity));
    if (t <= 0.0f) return Vec3(0.0f, v, 0.0f);
    return Vec3(d.x / t, v, d.z / t);
}

void BaseGrenade::Throw() {
    HeroControl::HeroHooks::PlayWarSound(Constants::WarSoundIndex::WHIP, 1.0f, 1.0f);
    IsThrowed = true;
    if (body_ == nullptr) return;
    Vec3 launch = CalculateLaunchVelocity();
    body_->SetKinematic(false);
    body_->useGravity = false;
    body_->constantForce = Vec3(0.0f, gravity * body_->mass, 0.0f);
    // The physics step adds the force before it moves the body; starting half a
    // step's fall higher makes the stepped arc pass through the exact one.
    launch.y -= 0.5f * gravity * GetTime().fixedDeltaTime;
    body_->velocity = launch;
    Vec3 axis = engine::SharedRandom().InsideUnitSphere();
    body_->AddTorque(axis * SPIN_TORQUE);
}

}  // namespace GameWeapons
