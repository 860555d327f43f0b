#pragma once
#include "engine/core/Template.h"
#include "weapons/BaseWeapons.h"

namespace GameWeapons {

// A rocket launcher: an exploding bullet, a muzzle flash and launch smoke.
class WeaponRocketLauncher : public BaseWeapons {
public:
    static constexpr float LAUNCH_SMOKE_TIME = 4.0f;

    engine::TemplateRef bulletTemplate;
    engine::TemplateRef launchSmokeTemplate;

    using BaseWeapons::Shot;
    void Shot(Constants::BulletTypes type, float bulletSpeed, engine::Collider* characterCollider,
              engine::Vec3 targetPos, bool isShotGun, float range) override;
    void SetFireAvailable() override;
};

}  // namespace GameWeapons
