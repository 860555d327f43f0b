#pragma once
#include "engine/core/Template.h"
#include "weapons/BaseWeapons.h"

namespace GameWeapons {

// Freeze circle: one use sends an ice rocket onto the tapped point.
class WeaponFreezeCircle : public BaseWeapons {
public:
    // An object with an IceRocket; null builds a plain one.
    engine::TemplateRef iceRocketObjectTemplate;
    engine::TemplateRef iceRocketTemplate;
    engine::TemplateRef freezeAreaTemplate;

    using BaseWeapons::Shot;
    void Shot(Constants::BulletTypes type, engine::Vec3 targetPos) override;
};

}  // namespace GameWeapons
