#include "weapons/Bullet.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "hero/HeroHooks.h"
#include "weapons/IDeath.h"

namespace GameWeapons {

using Constants::BulletTypes;
using Constants::WarSoundIndex;
using HeroControl::HeroHooks;
using engine::Vec3;

namespace {
// The rigidbody's object is checked too, so an untagged collider on a tagged body still counts.
bool HasTag(const engine::Collision& c, std::string_view tag) {
    if (c.gameObject != nullptr && c.gameObject->CompareTag(tag)) return true;
    return c.rigidbody != nullptr && c.rigidbody->GetGameObject().CompareTag(tag);
}

// The rotation that turns the up axis onto `direction`.
engine::Quat UpAlong(const Vec3& direction) {
    Vec3 n = engine::NormalizedOrZero(direction);
    if (glm::length2(n) == 0.0f) return engine::QUAT_IDENTITY;
    Vec3 axis = glm::cross(engine::VEC3_UP, n);
    float angle = engine::Angle(engine::VEC3_UP, n);
    if (glm::length2(axis) < 1e-12f) return angle > 90.0f ? engine::AngleAxis(180.0f, engine::VEC3_RIGHT) : engine::QUAT_IDENTITY;
    return engine::AngleAxis(angle, axis);
}

// Searching through the parents lets a hit on a child collider reach a handler placed higher in
// the hierarchy.
IDeath* FindDeath(const engine::Collision& c) {
    if (c.gameObject == nullptr) return nullptr;
    return c.gameObject->GetComponentInParent<IDeath>();
}
}  // namespace

void Bullet::Awake() {
    body_ = GetComponent<engine::Rigidbody>();
    collider_ = GetComponent<engine::Collider>();
}

void Bullet::Start() {
    startPosition = GetTransform().Position();
    // The time limit also ends bullets with a range of zero or less, which FixedUpdate never
    // expires.
    GetEngine().Destroy(&GetGameObject(), LIFE_TIME);

    engine::Color glow(0.0f);
    bool isGlow = true;
    switch (BulletType) {
        case BulletTypes::LOCKER:
            glow = engine::Color(0.0f, 1.0f, 1.0f, 1.0f);
            break;
        case BulletTypes::FLASHBANG:
            glow = engine::Color(1.0f);
            break;
        case BulletTypes::FREEZER:
            glow = colorBulletFreezer;
            break;
        default:
            isGlow = false;
            break;
    }
    if (isGlow) {
        if (auto* r = GetGameObject().GetComponentInChildren<engine::MeshRenderer>()) r->GetMaterial().emissionColor = glow;
    }

    switch (BulletType) {
        case BulletTypes::HAND_GUN:
            HeroHooks::PlayWarSound(WarSoundIndex::BULLET_HAND_GUN);
            break;
        case BulletTypes::MACHINE_GUN:
            HeroHooks::PlayWarSound(WarSoundIndex::BULLET_MACHINE_GUN);
            break;
        case BulletTypes::SHOT_GUN:
            HeroHooks::PlayWarSound(WarSoundIndex::BULLET_SHOT_GUN);
            break;
        case BulletTypes::GAUSS_GUN:
            HeroHooks::PlayWarSound(WarSoundIndex::BULLET_GAUSS_GUN);
            break;
        case BulletTypes::SNIPER_GUN:
            HeroHooks::PlayWarSound(WarSoundIndex::BULLET_SNIPER);
            break;
        case BulletTypes::LOCKER:
            HeroHooks::PlayWarSound(WarSoundIndex::BULLET_LOCKER);
            break;
        case BulletTypes::FLASHBANG:
            HeroHooks::PlayWarSound(WarSoundIndex::BULLET_FLASHBANG);
            break;
        case BulletTypes::FREEZER:
            HeroHooks::PlayWarSound(WarSoundIndex::BULLET_FREEZE);
            break;
        case BulletTypes::NONE:
        case BulletTypes::ROCKET_LAUNCHER:
            break;
    }
}

// Call after Awake has found the collider; otherwise the shooter's collider is not excluded and
// the bullet can strike its own shooter.
void Bullet::SetBullet(engine::Collider* characterCollider, Vec3 newVelocity, float newRange) {
    if (characterCollider != nullptr && collider_ != nullptr) engine::Physics::IgnoreCollision(*collider_, *characterCollider);
    velocity = newVelocity;
    range = newRange;
}

void Bullet::FixedUpdate() {
    if (isFinished_ || body_ == nullptr) return;
    Vec3 position = body_->Position();
    // Distance is tested before the move, so a bullet can overshoot by up to one step. At speed 20
    // with a 0.02 s step and range 9.9, it moves from 9.6 to 10.0 and is removed on the next step.
    // Listeners are not called on this path.
    if (range > 0.0f && glm::distance(position, startPosition) > range) {
        // Out of range: gone without a hit.
        isFinished_ = true;
        GetEngine().Destroy(&GetGameObject());
        return;
    }
    body_->MovePosition(position + velocity * GetTime().fixedDeltaTime);
}

void Bullet::OnCollisionEnter(const engine::Collision& collision) {
    // Further contacts after the final one are ignored, so a bullet touching two walls at once
    // counts one hit.
    if (isFinished_) return;
    if (IDeath* death = FindDeath(collision)) death->Death(BulletType);

    engine::Engine& engine = GetEngine();
    const bool isEnemy = HasTag(collision, "Enemy");
    // Border hits skip the light, hit effects and shake, but still notify the struck object and
    // end the bullet.
    if (!HasTag(collision, "Border")) {
        const Vec3 here = GetTransform().Position();
        // The contact normal points from the other side towards the bullet.
        const Vec3 normal = collision.normal;
        if (destroyLightTemplate) engine.Instantiate(*destroyLightTemplate, here, engine::QUAT_IDENTITY);
        if (HasTag(collision, "Obstacle") && obstacleHitTemplate) {
            Vec3 at = collision.point + EFFECT_NORMAL_OFFSET * normal + explosionEffectCreateOffset;
            engine.Destroy(&engine.Instantiate(*obstacleHitTemplate, at, UpAlong(normal)), OBSTACLE_EFFECT_TIME);
        }
        if (isEnemy && enemyHitTemplate) {
            Vec3 at = collision.point + EFFECT_NORMAL_OFFSET * normal;
            // This effect faces along the normal with its forward axis, whereas the obstacle
            // effect stands on its up axis.
            engine.Destroy(&engine.Instantiate(*enemyHitTemplate, at, engine::LookRotation(normal)), ENEMY_EFFECT_TIME);
        }
        // The shake power doubles as the switch for the explosion sound: at zero neither happens.
        if (cameraShakePower > 0.0f) {
            HeroHooks::PlayWarSound(explosionSound, 1.0f, 1.8f);
            HeroHooks::Call(HeroHooks::Get().cameraShake, cameraShakePower, 0.1f, true);
        }
    }
    if (psBulletSmoke != nullptr && !(IsStrongBullet && isEnemy)) {
        // Detached first, or the trail would vanish with the bullet; it then stops emitting and
        // gets its own short lifetime. A strong bullet passing through an enemy keeps its smoke.
        psBulletSmoke->GetTransform().SetParent(nullptr, true);
        psBulletSmoke->Stop();
        engine.Destroy(&psBulletSmoke->GetGameObject(), SMOKE_TIME);
        psBulletSmoke = nullptr;
    }
    // Runs on every accepted contact, so a strong bullet passing through two enemies and ending in
    // a wall calls its listeners three times.
    RaiseFireAvailable();
    if (IsStrongBullet && isEnemy) {
        // Through the enemy and on.
        if (collider_ != nullptr && collision.collider != nullptr) {
            // Only this pair of colliders is ignored, so the bullet does not hit the same collider
            // again but can still hit the next enemy.
            engine::Physics::IgnoreCollision(*collider_, *collision.collider);
        }
        return;
    }
    isFinished_ = true;
    engine.Destroy(&GetGameObject());
}

// The returned id is the handle for RemoveFireAvailable, since std::function objects cannot be
// compared with each other.
int Bullet::AddFireAvailable(std::function<void()> callback) {
    int id = nextListenerId_++;
    fireAvailable_.emplace_back(id, std::move(callback));
    return id;
}

void Bullet::RemoveFireAvailable(int id) {
    std::erase_if(fireAvailable_, [id](const auto& entry) { return entry.first == id; });
}

// A bullet that never hits still frees its shooter's fire.
void Bullet::OnDestroy() { RaiseFireAvailable(); }

void Bullet::RaiseFireAvailable() {
    if (isFireAvailableRaised_) return;
    isFireAvailableRaised_ = true;
    auto listeners = fireAvailable_;
    for (auto& [id, fn] : listeners) {
        if (fn) fn();
    }
}

}  // namespace GameWeapons
