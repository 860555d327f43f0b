#include "weapons/BaseWeapons.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/Light.h"
#include "hero/HeroHooks.h"
#include "weapons/Bullet.h"
#include "weapons/ShellPool.h"

namespace GameWeapons {

using engine::Vec3;

void BaseWeapons::Awake() {
    layerEnemy = GetEngine().GetLayers().GetMask({"Enemy"});
    if (muzzleLight == nullptr && muzzlePoint != nullptr) {
        muzzleLight = muzzlePoint->GetGameObject().GetComponentInChildren<engine::Light>(true);
    }
    if (muzzleLight != nullptr) muzzleLight->SetEnabled(false);
    // Matches the effect to the flag at the start; SetStrongBullet skips unchanged values and
    // relies on the two agreeing.
    if (strongBulletEffect != nullptr) strongBulletEffect->SetActive(isStrongBullet);
}

void BaseWeapons::Shot(Constants::BulletTypes, Vec3) {}

void BaseWeapons::Shot(Constants::BulletTypes, float, engine::Collider*, Vec3, bool, float) {}

Vec3 BaseWeapons::BulletSourcePosition() const {
    return bulletSourcePoint != nullptr ? bulletSourcePoint->Position() : GetTransform().Position();
}

Bullet* BaseWeapons::CreateBullet(const engine::TemplateRef& bulletTemplate, float bulletSpeed,
                                  engine::Collider* characterCollider, Vec3 targetPos, bool isShotGun, float range) {
    if (!bulletTemplate) return nullptr;
    engine::Engine& engine = GetEngine();
    const Vec3 source = BulletSourcePosition();
    bulletDirection = engine::NormalizedOrZero(targetPos - source);
    // Turns the first pellet 3 degrees about the vertical; turning by -6 further down then puts
    // the second at -3.
    if (isShotGun) bulletDirection = engine::AngleAxis(SHOT_GUN_SPREAD_DEGREES, engine::VEC3_UP) * bulletDirection;

    // The bullet model's up axis points back along the flight.
    engine::Quat facing = engine::QUAT_IDENTITY;
    if (glm::length2(bulletDirection) > 0.0f) {
        Vec3 back = -bulletDirection;
        Vec3 axis = glm::cross(engine::VEC3_UP, back);
        float angle = engine::Angle(engine::VEC3_UP, back);
        // The cross product vanishes when the two axes are parallel, so those cases are picked by
        // angle. A shot straight down needs no turn, as back is already up; a shot straight up
        // needs a half turn about the right axis.
        facing = glm::length2(axis) > 1e-12f ? engine::AngleAxis(angle, axis)
                                             : (angle > 90.0f ? engine::AngleAxis(180.0f, engine::VEC3_RIGHT)
                                                              : engine::QUAT_IDENTITY);
    }
    Bullet* last = nullptr;
    if (Bullet* b = engine.Instantiate(*bulletTemplate, source, facing).GetComponent<Bullet>()) {
        b->IsStrongBullet = isStrongBullet;
        // Bullet::Start picks glow and sound from the type, so it has to be set before Start runs.
        b->BulletType = bulletType;
        b->SetBullet(characterCollider, bulletDirection * bulletSpeed, range);
        last = b;
    }
    if (isShotGun) {
        // The second pellet: 3 degrees the other side of the aim, at a fixed speed,
        // with the template's own orientation, type and strength.
        bulletDirection = engine::AngleAxis(-2.0f * SHOT_GUN_SPREAD_DEGREES, engine::VEC3_UP) * bulletDirection;
        if (Bullet* b = engine.Instantiate(*bulletTemplate, source, engine::QUAT_IDENTITY).GetComponent<Bullet>()) {
            b->SetBullet(characterCollider, bulletDirection * SHOT_GUN_SECOND_PELLET_SPEED, range);
            last = b;
        }
    }
    if (last != nullptr) {
        // The bullet may outlive the weapon, so the callback holds a Ref and checks it instead of
        // keeping a raw pointer. For a shot gun the callback goes on the second pellet if that one
        // was created.
        engine::Ref<BaseWeapons> self(this);
        last->AddFireAvailable([self] {
            if (BaseWeapons* w = self.Get()) w->SetFireAvailable();
        });
    }
    return last;
}

void BaseWeapons::CreateShell(const engine::TemplateRef& shellTemplate) {
    if (!shellTemplate) return;
    engine::Transform& point = shellEjectPoint != nullptr ? *shellEjectPoint : GetTransform();
    Vec3 direction = engine::AngleAxis(20.0f, engine::VEC3_UP) * (-point.Forward());
    ShellPool::Of(GetEngine()).Eject(shellTemplate, point.Position(), point.Rotation(), direction);
}

void BaseWeapons::ActivateMuzzleLight() {
    // Without this stop, an earlier flash would switch the new one off early: with shots at 0 and
    // 0.01 s, the first routine would end the light at 0.02 s instead of 0.03 s.
    StopRoutine(muzzleRoutine_);
    muzzleRoutine_ = StartRoutine(MuzzleLightRoutine());
}

engine::Routine BaseWeapons::MuzzleLightRoutine() {
    if (muzzleLight == nullptr) co_return;
    muzzleLight->SetEnabled(true);
    co_await engine::WaitSeconds(MUZZLE_LIGHT_TIME);
    muzzleLight->SetEnabled(false);
}

void BaseWeapons::FindEnemiesOnBulletDirection() {
    // Zero means no bullet has been aimed yet, or the target lay on the muzzle; there is no line
    // to cast along.
    if (glm::length2(bulletDirection) == 0.0f) return;
    auto hits = engine::Physics::RaycastAll(BulletSourcePosition(), bulletDirection, ENEMY_WARN_DISTANCE, layerEnemy);
    auto& warn = HeroControl::HeroHooks::Get().warnEnemyInComingBullet;
    if (!warn) return;
    for (const engine::RaycastHit& hit : hits) {
        if (hit.gameObject != nullptr) warn(*hit.gameObject);
    }
}

void BaseWeapons::SetStrongBullet(bool isStrong) {
    if (isStrong == isStrongBullet) return;
    isStrongBullet = isStrong;
    if (strongBulletEffect != nullptr) strongBulletEffect->SetActive(isStrong);
}

}  // namespace GameWeapons
