/*
 * Fires one enemy shot in order, bullet, muzzle light, then shell, and passes the fire-available
 * signal on to a callback that may be unset.
 */
#include "weapons/WeaponEnemy.h"

namespace GameWeapons {

void WeaponEnemy::Shot(Constants::BulletTypes type, float bulletSpeed, engine::Collider* characterCollider,
                       engine::Vec3 targetPos, bool isShotGun, float range) {
    bulletType = type;
    CreateBullet(bulletTemplate, bulletSpeed, characterCollider, targetPos, isShotGun, range);
    ActivateMuzzleLight();
    CreateShell(shellTemplate);
}

void WeaponEnemy::SetFireAvailable() {
    if (onFireAvailable) onFireAvailable();
}

}  // namespace GameWeapons
