#pragma once
#include "weapons/BaseWeapons.h"

namespace GameWeapons {

// The knife: a stroke enables the blade's trigger for a moment. It never runs out.
class WeaponKnife : public BaseWeapons {
public:
    static constexpr float KNIFE_COLLIDER_TIME = 0.25f;

    engine::Collider* colKnife = nullptr;

    void Awake() override;
    using BaseWeapons::Shot;
    void Shot(Constants::BulletTypes type, engine::Vec3 targetPos) override;
    void DisableKnifeCollider();
};

}  // namespace GameWeapons
