/*
 * Creates a new MissileCreator object per use, gives it the rocket template and has it make the
 * configured number of missiles for the target.
 */
#include "weapons/WeaponMissileRain.h"

#include "engine/core/Engine.h"
#include "weapons/MissileCreator.h"

namespace GameWeapons {

void WeaponMissileRain::Shot(Constants::BulletTypes, engine::Vec3 targetPos) {
    engine::Object* creatorObject = nullptr;
    MissileCreator* creator = nullptr;
    {
        engine::Engine::ConstructionScope scope(GetEngine());
        creatorObject = &GetEngine().CreateObject("Missile Creator");
        creator = &creatorObject->AddComponent<MissileCreator>();
        creator->rocketTemplate = rocketTemplate;
    }
    // Called once the scope has closed, with the template already set.
    creator->CreateMissiles(targetPos, Bullet_Data.MISSILE_COUNT);
}

}  // namespace GameWeapons
