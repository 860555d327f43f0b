#pragma once
#include <functional>

#include "engine/core/Template.h"
#include "weapons/BaseWeapons.h"

namespace GameWeapons {

// An enemy's gun: a bullet, a muzzle flash and a spent case per shot.
class WeaponEnemy : public BaseWeapons {
public:
    engine::TemplateRef bulletTemplate;
    engine::TemplateRef shellTemplate;
    Constants::WeaponTypesEnemy weaponType = Constants::WeaponTypesEnemy::HAND_GUN;
    // The enemy's weapon control, told when a bullet of this gun has hit.
    std::function<void()> onFireAvailable;

    using BaseWeapons::Shot;
    void Shot(Constants::BulletTypes type, float bulletSpeed, engine::Collider* characterCollider,
              engine::Vec3 targetPos, bool isShotGun, float range) override;
    void SetFireAvailable() override;
};

}  // namespace GameWeapons
