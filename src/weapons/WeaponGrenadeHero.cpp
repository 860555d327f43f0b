/*
 * Alternates between taking a grenade in hand and throwing it, with isGrenadeReady deciding which
 * of the two a Shot does. CreateGrenade spawns the grenade and hooks into its reset callbacks,
 * ThrowRoutine releases it after a delay, and GrenadeReset empties the hand and clears the ready
 * flags here and on the weapon control.
 */
#include "weapons/WeaponGrenadeHero.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/GameConstants.h"
#include "hero/AnimationControl.h"
#include "hero/WeaponControl.h"
#include "weapons/GrenadeControl.h"

namespace GameWeapons {

using engine::Vec3;

void WeaponGrenadeHero::Awake() {
    BaseWeapons::Awake();
    if (animationControl == nullptr) animationControl = GetGameObject().GetComponentInParent<HeroControl::AnimationControl>();
}

void WeaponGrenadeHero::Shot(Constants::BulletTypes, Vec3 targetPos) {
    if (!isGrenadeReady) {
        CreateGrenade();
    } else {
        ThrowGrenade(targetPos);
    }
}

void WeaponGrenadeHero::CreateGrenade() {
    if (!grenadeTemplate) return;
    engine::Transform* hang = grenadeHangPoint != nullptr ? grenadeHangPoint : &GetTransform();
    engine::Object& o = GetEngine().Instantiate(*grenadeTemplate, hang->Position(), hang->Rotation(), hang);
    grenade_ = o.GetComponent<GrenadeControl>();
    if (GrenadeControl* g = grenade_.Get()) {
        g->weaponControlHero = weaponControlHero;
        // The callback is stored in the grenade, which may outlive this weapon, so it holds a
        // checked reference instead of a plain this.
        engine::Ref<WeaponGrenadeHero> self(this);
        g->grenadeReset.push_back([self] {
            if (WeaponGrenadeHero* w = self.Get()) {
                if (w->animationControl != nullptr) w->animationControl->GrenadeReset();
                w->GrenadeReset();
            }
        });
    }
    isGrenadeReady = true;
}

void WeaponGrenadeHero::ThrowGrenade(Vec3 targetPos) { StartRoutine(ThrowRoutine(targetPos)); }

engine::Routine WeaponGrenadeHero::ThrowRoutine(Vec3 targetPos) {
    // Cleared before the wait, so a Shot during the release delay takes a new grenade instead of
    // throwing this one twice.
    isGrenadeReady = false;
    engine::Ref<GrenadeControl> thrown = grenade_;
    if (GrenadeControl* g = thrown.Get()) {
        engine::Transform* hang = grenadeHangPoint != nullptr ? grenadeHangPoint : &GetTransform();
        g->GetTransform().SetParent(hang, false);
        g->GetTransform().SetLocalPosition(Vec3(0.0f));
        g->TargetPos = targetPos;
    }
    co_await engine::WaitSeconds(Constants::GamePlayConstants::THROW_GRENADE_RELEASE_TIME);
    // A grenade that blew up or vanished during the delay is not thrown.
    if (GrenadeControl* g = thrown.Get(); g != nullptr && !g->IsExploded()) {
        g->GetTransform().SetParent(nullptr, true);
        g->Throw();
    }
    // A newer grenade taken during the wait stays in grenade_.
    if (grenade_.Get() == thrown.Get()) grenade_ = nullptr;
}

void WeaponGrenadeHero::GrenadeReset() {
    // A grenade already thrown or exploded is only forgotten, not destroyed here.
    if (GrenadeControl* g = grenade_.Get(); g != nullptr && !g->IsThrowed && !g->IsExploded()) {
        GetEngine().Destroy(&g->GetGameObject());
    }
    grenade_ = nullptr;
    isGrenadeReady = false;
    if (weaponControlHero != nullptr) weaponControlHero->isGrenadeReady = false;
}

}  // namespace GameWeapons
