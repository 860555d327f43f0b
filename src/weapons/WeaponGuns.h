#pragma once
#include "engine/core/Template.h"
#include "weapons/BaseWeapons.h"

namespace GameWeapons {

// The hero's guns: a bullet (strong or normal), a muzzle flash and a spent case per shot.
class WeaponGuns : public BaseWeapons {
public:
    engine::TemplateRef bulletTemplate;
    engine::TemplateRef strongBulletTemplate;
    engine::TemplateRef shellTemplate;

    using BaseWeapons::Shot;
    void Shot(Constants::BulletTypes type, float bulletSpeed, engine::Collider* characterCollider,
              engine::Vec3 targetPos, bool isShotGun, float range) override;
    void SetFireAvailable() override;
};

}  // namespace GameWeapons
