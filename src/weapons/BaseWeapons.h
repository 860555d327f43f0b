#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "foundation/Enums.h"
#include "hero/BulletData.h"

namespace engine {
class Collider;
class Light;
class Object;
class Transform;
}  // namespace engine

namespace HeroControl {
class WeaponControl;
}

namespace GameWeapons {

class Bullet;

// Base of every weapon behaviour a soldier holds. A weapon implements the shot
// forms it uses and leaves the others empty.
class BaseWeapons : public engine::Component {
public:
    static constexpr float MUZZLE_LIGHT_TIME = 0.02f;
    static constexpr float SHOT_GUN_SPREAD_DEGREES = 3.0f;
    static constexpr float SHOT_GUN_SECOND_PELLET_SPEED = 20.0f;
    static constexpr float ENEMY_WARN_DISTANCE = 40.0f;

    // Where bullets start; null: this object.
    engine::Transform* bulletSourcePoint = nullptr;
    engine::Transform* muzzlePoint = nullptr;
    engine::Transform* shellEjectPoint = nullptr;
    engine::Light* muzzleLight = nullptr;
    engine::Vec3 bulletDirection{0.0f};
    HeroControl::WeaponControl* weaponControlHero = nullptr;
    HeroControl::BulletData Bullet_Data;
    Constants::BulletTypes bulletType = Constants::BulletTypes::NONE;
    engine::Object* strongBulletEffect = nullptr;
    uint32_t layerEnemy = 0;
    bool isStrongBullet = false;
    bool IsMineAreaAvailable = true;

    void Awake() override;

    // Weapons that act at a point: knife, grenade, mine, missile rain, freeze circle.
    virtual void Shot(Constants::BulletTypes type, engine::Vec3 targetPos);
    // Weapons that fire bullets.
    virtual void Shot(Constants::BulletTypes type, float bulletSpeed, engine::Collider* characterCollider,
                      engine::Vec3 targetPos, bool isShotGun, float range);
    // A bullet of this weapon has hit something.
    virtual void SetFireAvailable() {}
    // The weapon leaves the hand (a grenade in hand is put away unused).
    virtual void PutAway() {}
    // The weapon comes into the hand.
    virtual void TakeInHand() {}

    // Returns the last bullet created (the second pellet of a shot gun).
    Bullet* CreateBullet(const engine::TemplateRef& bulletTemplate, float bulletSpeed,
                         engine::Collider* characterCollider, engine::Vec3 targetPos, bool isShotGun, float range);
    void CreateShell(const engine::TemplateRef& shellTemplate);
    void ActivateMuzzleLight();
    void FindEnemiesOnBulletDirection();
    void SetStrongBullet(bool isStrong);

    engine::Vec3 BulletSourcePosition() const;

protected:
    engine::Routine MuzzleLightRoutine();
    engine::RoutineHandle muzzleRoutine_;
};

}  // namespace GameWeapons
