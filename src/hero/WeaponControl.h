#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "foundation/Enums.h"
#include "hero/BulletData.h"

namespace engine {
class Collider;
class Object;
class Transform;
}  // namespace engine

namespace GameWeapons {
class BaseWeapons;
}

namespace HeroControl {

class AnimationControl;

// The hero's armoury in a battle: ammunition per weapon, the weapon in hand and
// its model, and the shot of a tap.
class WeaponControl : public engine::Component {
public:
    static constexpr int WEAPON_OBJECT_COUNT = 9;
    static constexpr int BULLET_DATA_COUNT = 10;
    static constexpr float TOUCH_PLANE_MOVE_DELAY = 0.25f;
    static constexpr float GAUSS_GUN_BODY_YAW = 2.0f;
    static constexpr float OTHER_BODY_YAW = -1.3f;

    // One weapon object per hero weapon type, at index type - 1.
    std::array<engine::Object*, WEAPON_OBJECT_COUNT> weapons{};
    // The visible model of each hand weapon (knife and guns), by the same index; put
    // away while a grenade or a mine is the weapon in hand.
    std::array<engine::Object*, WEAPON_OBJECT_COUNT> weaponModels{};
    engine::Transform* heroBody = nullptr;
    GameWeapons::BaseWeapons* weapon = nullptr;
    engine::Object* touchControlPlane = nullptr;
    Constants::WeaponTypesHero activeWeaponType = Constants::WeaponTypesHero::KNIFE;
    engine::Collider* colliderHero = nullptr;
    std::array<BulletData, BULLET_DATA_COUNT> bulletDatas{};
    float bulletSpeedCurrent = 0.0f;
    bool IsFireAvailable = true;
    bool isGrenadeReady = false;
    bool IsTutorial = false;
    bool IsStrongBullet = false;
    // Taking a weapon also blends the animation layers, puts a grenade away and shows
    // the mine area. Off when the weapon-select panel does those itself.
    bool isChangeAnimationOnSetActive = true;

    void Awake() override;
    void Start() override;

    void LoadBulletsData();
    void SetActiveWeapon(int weaponSlotIndex);
    void SetActiveWeapon(Constants::WeaponTypesHero weaponType);
    bool Shot(engine::Vec3 targetPos);
    void SetBulletCount();
    void WeaponReloaded(Constants::WeaponTypesHero weaponType);
    void AddMine();
    void AddGrenade(int grenadeCount);
    void ChangeWeaponModel(Constants::WeaponTypesHero weaponType);
    void SetTouchControlPlanePosition();

    BulletData& Data(Constants::WeaponTypesHero type) { return bulletDatas[static_cast<size_t>(type)]; }

private:
    AnimationControl* anim_ = nullptr;
};

}  // namespace HeroControl
