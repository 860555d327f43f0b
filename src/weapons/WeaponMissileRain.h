#pragma once
#include "engine/core/Template.h"
#include "weapons/BaseWeapons.h"

namespace GameWeapons {

// Missile rain: one use drops Bullet_Data.MISSILE_COUNT rockets around the tapped point.
class WeaponMissileRain : public BaseWeapons {
public:
    // An exploding bullet (cameraShakePower above 0).
    engine::TemplateRef rocketTemplate;

    using BaseWeapons::Shot;
    void Shot(Constants::BulletTypes type, engine::Vec3 targetPos) override;
};

}  // namespace GameWeapons
