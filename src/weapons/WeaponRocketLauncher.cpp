/*
 * Fires one bullet with a muzzle light and optional launch smoke, and lets the hero's weapon
 * control fire again through SetFireAvailable.
 */
#include "weapons/WeaponRocketLauncher.h"

#include "engine/core/Engine.h"
#include "hero/WeaponControl.h"

namespace GameWeapons {

void WeaponRocketLauncher::Shot(Constants::BulletTypes type, float bulletSpeed, engine::Collider* characterCollider,
                                engine::Vec3 targetPos, bool isShotGun, float range) {
    bulletType = type;
    CreateBullet(bulletTemplate, bulletSpeed, characterCollider, targetPos, isShotGun, range);
    ActivateMuzzleLight();
    if (launchSmokeTemplate) {
        engine::Engine& engine = GetEngine();
        // The smoke faces along the inherited bulletDirection, not along a direction worked out
        // from targetPos here.
        engine::Object& smoke = engine.Instantiate(*launchSmokeTemplate, BulletSourcePosition(),
                                                   engine::LookRotation(bulletDirection));
        // Each launch makes its own smoke object, gone after 4 seconds.
        engine.Destroy(&smoke, LAUNCH_SMOKE_TIME);
    }
}

void WeaponRocketLauncher::SetFireAvailable() {
    if (weaponControlHero != nullptr) weaponControlHero->IsFireAvailable = true;
}

}  // namespace GameWeapons
