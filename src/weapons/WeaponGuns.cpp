/*
 * Fires one hero shot as bullet, muzzle light and shell, and lets the hero's weapon control fire
 * again through SetFireAvailable.
 */
#include "weapons/WeaponGuns.h"

#include "hero/WeaponControl.h"

namespace GameWeapons {

void WeaponGuns::Shot(Constants::BulletTypes type, float bulletSpeed, engine::Collider* characterCollider,
                      engine::Vec3 targetPos, bool isShotGun, float range) {
    bulletType = type;
    // The strong bullet needs both the flag and a set template; otherwise the normal one is used.
    const engine::TemplateRef& tmpl = isStrongBullet && strongBulletTemplate ? strongBulletTemplate : bulletTemplate;
    CreateBullet(tmpl, bulletSpeed, characterCollider, targetPos, isShotGun, range);
    ActivateMuzzleLight();
    CreateShell(shellTemplate);
}

void WeaponGuns::SetFireAvailable() {
    if (weaponControlHero != nullptr) weaponControlHero->IsFireAvailable = true;
}

}  // namespace GameWeapons
