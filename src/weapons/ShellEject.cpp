#include "weapons/ShellEject.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/RND.h"
#include "weapons/ShellPool.h"

namespace GameWeapons {

using engine::Vec3;

namespace {
constexpr float GRAVITY = 9.81f;
// Degrees per second of spin per unit of push, and what one bounce keeps of the speed.
constexpr float SPIN_PER_FORCE = 20000.0f;
constexpr float BOUNCE = 0.3f;
constexpr float GROUND_FRICTION = 0.5f;
constexpr float REST_SPEED = 0.3f;
}  // namespace

void ShellEject::SetShell(Vec3 ejectDirection, ShellPool* pool) {
    // The same draws as ever, in the same order: the battle's random stream stays as it was.
    const float force = RND::GetFloat(forceMin, forceMax);
    const Vec3 axis = engine::SharedRandom().InsideUnitSphere();
    velocity_ = engine::NormalizedOrZero(ejectDirection) * (force / mass);
    spinAxis_ = engine::NormalizedOrZero(axis);
    if (spinAxis_ == Vec3(0.0f)) spinAxis_ = engine::VEC3_UP;
    spinSpeed_ = force * SPIN_PER_FORCE;
    age_ = 0.0f;
    isFlying_ = true;
    isActive_ = true;
    pool_ = pool;
    if (auto* renderer = GetGameObject().GetComponentInChildren<engine::MeshRenderer>()) {
        if (!hasColour_) {
            colour_ = renderer->GetMaterial().color;
            hasColour_ = true;
        }
        renderer->GetMaterial().color = colour_;
    }
}

void ShellEject::Update() {
    if (!isActive_) return;
    const float dt = GetTime().deltaTime;
    age_ += dt;
    engine::Transform& t = GetTransform();
    if (isFlying_) {
        velocity_.y -= GRAVITY * dt;
        Vec3 p = t.Position() + velocity_ * dt;
        if (p.y <= restHeight) {
            p.y = restHeight;
            velocity_ = Vec3(velocity_.x * GROUND_FRICTION, -velocity_.y * BOUNCE, velocity_.z * GROUND_FRICTION);
            spinSpeed_ *= GROUND_FRICTION;
            if (std::abs(velocity_.y) < REST_SPEED) isFlying_ = false;
        }
        t.SetPositionAndRotation(p, engine::AngleAxis(spinSpeed_ * dt, spinAxis_) * t.Rotation());
    }
    if (age_ > lifeTime) {
        const float f = fadeTime > 0.0f ? engine::Clamp01((age_ - lifeTime) / fadeTime) : 1.0f;
        if (auto* renderer = GetGameObject().GetComponentInChildren<engine::MeshRenderer>())
            renderer->GetMaterial().color = colour_ + (engine::Color(0.0f) - colour_) * f;
        if (f >= 1.0f) Finish();
    }
}

void ShellEject::Finish() {
    isActive_ = false;
    if (ShellPool* pool = pool_.Get()) {
        pool->Release(GetGameObject());
    } else {
        GetEngine().Destroy(&GetGameObject());
    }
}

}  // namespace GameWeapons
