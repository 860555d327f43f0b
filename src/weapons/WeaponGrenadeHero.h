#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "weapons/BaseWeapons.h"

namespace HeroControl {
class AnimationControl;
class Hero;
}  // namespace HeroControl

namespace GameWeapons {

class GrenadeControl;

// The hero's grenades: the first tap takes one in hand (its fuse starts), the second throws it.
class WeaponGrenadeHero : public BaseWeapons {
public:
    engine::TemplateRef grenadeTemplate;
    engine::Transform* grenadeHangPoint = nullptr;
    HeroControl::AnimationControl* animationControl = nullptr;
    bool isGrenadeReady = false;

    void Awake() override;
    using BaseWeapons::Shot;
    void Shot(Constants::BulletTypes type, engine::Vec3 targetPos) override;
    void CreateGrenade();
    void ThrowGrenade(engine::Vec3 targetPos);
    // Puts a grenade in hand away (weapon change) or forgets one that exploded in hand.
    void GrenadeReset();
    void PutAway() override { GrenadeReset(); }

    GrenadeControl* GrenadeInHand() const { return grenade_.Get(); }

private:
    engine::Routine ThrowRoutine(engine::Vec3 targetPos);

    engine::Ref<GrenadeControl> grenade_;
};

}  // namespace GameWeapons
