/*
 * Spawns a grenade at the hang point and throws it within the same Shot: CreateGrenade fills
 * grenade_, then ThrowRoutine waits for the release time, detaches the grenade and throws it.
 */
#include "weapons/WeaponGrenadeEnemy.h"

#include "engine/core/Engine.h"
#include "foundation/GameConstants.h"
#include "weapons/BaseGrenade.h"
#include "weapons/GrenadeControl.h"

namespace GameWeapons {

using engine::Vec3;

void WeaponGrenadeEnemy::Shot(Constants::BulletTypes, Vec3 targetPos) {
    CreateGrenade();
    ThrowGrenade(targetPos);
}

void WeaponGrenadeEnemy::CreateGrenade() {
    if (!grenadeTemplate) return;
    engine::Transform* hang = grenadeHangPoint != nullptr ? grenadeHangPoint : &GetTransform();
    engine::Object& o = GetEngine().Instantiate(*grenadeTemplate, hang->Position(), hang->Rotation(), hang);
    grenade_ = o.GetComponent<BaseGrenade>();
}

void WeaponGrenadeEnemy::ThrowGrenade(Vec3 targetPos) { StartRoutine(ThrowRoutine(targetPos)); }

engine::Routine WeaponGrenadeEnemy::ThrowRoutine(Vec3 targetPos) {
    // Held apart from grenade_, which a later Shot may overwrite during the wait. It is asked
    // again afterwards because the grenade may be gone by then.
    engine::Ref<BaseGrenade> thrown = grenade_;
    if (BaseGrenade* g = thrown.Get()) {
        engine::Transform* hang = grenadeHangPoint != nullptr ? grenadeHangPoint : &GetTransform();
        g->GetTransform().SetParent(hang, false);
        g->GetTransform().SetLocalPosition(Vec3(0.0f));
        g->TargetPos = targetPos;
    }
    co_await engine::WaitSeconds(Constants::GamePlayConstants::THROW_GRENADE_RELEASE_TIME);
    BaseGrenade* g = thrown.Get();
    if (g == nullptr) co_return;
    auto* grenade = dynamic_cast<GrenadeControl*>(g);
    // Only a GrenadeControl is asked whether it exploded; other kinds fail the cast and are
    // thrown.
    if (grenade != nullptr && grenade->IsExploded()) co_return;
    g->GetTransform().SetParent(nullptr, true);
    g->Throw();
    // A newer grenade stays in hand.
    if (grenade_.Get() == g) grenade_ = nullptr;
}

}  // namespace GameWeapons
