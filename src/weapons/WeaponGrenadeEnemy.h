#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "weapons/BaseGrenade.h"
#include "weapons/BaseWeapons.h"

namespace GameWeapons {

// An enemy's grenade or smoke bomb: taken in hand and thrown in one motion.
class WeaponGrenadeEnemy : public BaseWeapons {
public:
    engine::TemplateRef grenadeTemplate;
    engine::Transform* grenadeHangPoint = nullptr;

    using BaseWeapons::Shot;
    void Shot(Constants::BulletTypes type, engine::Vec3 targetPos) override;
    void CreateGrenade();
    void ThrowGrenade(engine::Vec3 targetPos);

    BaseGrenade* GrenadeInHand() const { return grenade_.Get(); }

private:
    engine::Routine ThrowRoutine(engine::Vec3 targetPos);
    engine::Ref<BaseGrenade> grenade_;
};

}  // namespace GameWeapons
