/*
 * Places an ice rocket object at the target point, from a template or built by hand, passes it the
 * weapon's bullet data and templates, and schedules its destruction.
 */
#include "weapons/WeaponFreezeCircle.h"

#include "engine/core/Engine.h"
#include "hero/HeroHooks.h"
#include "weapons/IceRocket.h"

namespace GameWeapons {

void WeaponFreezeCircle::Shot(Constants::BulletTypes, engine::Vec3 targetPos) {
    HeroControl::HeroHooks::PlayWarSound(Constants::WarSoundIndex::MISSILE, 1.0f, 1.8f);
    engine::Engine& engine = GetEngine();
    engine::Object* object = nullptr;
    {
        engine::Engine::ConstructionScope scope(engine);
        if (iceRocketObjectTemplate) {
            object = &engine.Instantiate(*iceRocketObjectTemplate, targetPos, engine::QUAT_IDENTITY);
        } else {
            object = &engine.CreateObject("Ice Rocket Object");
            object->GetTransform().SetPosition(targetPos);
            object->AddComponent<IceRocket>();
        }
        if (auto* rocket = object->GetComponent<IceRocket>()) {
            rocket->Bullet_Data = Bullet_Data;
            // An unset template is skipped, so the rocket keeps whatever it already had.
            if (iceRocketTemplate) rocket->iceRocketTemplate = iceRocketTemplate;
            if (freezeAreaTemplate) rocket->freezeAreaTemplate = freezeAreaTemplate;
        }
    }
    // Outlives the effect time by 2 seconds: an EFFECT_TIME of 5 gives 7.
    engine.Destroy(object, Bullet_Data.EFFECT_TIME + 2.0f);
}

}  // namespace GameWeapons
