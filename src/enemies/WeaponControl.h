#pragma once
#include <array>
#include <initializer_list>
#include <vector>

#include "enemies/WeaponUsing.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "foundation/Enums.h"

namespace engine {
class Collider;
class Object;
class Transform;
}  // namespace engine
namespace GameWeapons {
class BaseWeapons;
class WeaponEnemy;
class WeaponGrenadeEnemy;
}  // namespace GameWeapons

namespace EnemyControl {

class BaseEnemy;
class EnemyAnimation;
class Features;

// The enemy's guns. Every template carries the same six; at the enemy's start
// this keeps the one or two its kind uses, fires the active one at the aim
// point and switches a special gun for the ordinary one while the hero's
// weapons are locked.
class WeaponControl : public engine::Component {
public:
    // Fixed slots of `weapons`.
    static constexpr int HAND_GUN_SLOT = 0;
    static constexpr int MACHINE_GUN_SLOT = 1;
    static constexpr int SNIPER_GUN_SLOT = 2;
    static constexpr int FREEZE_GUN_SLOT = 3;
    static constexpr int LOCKER_GUN_SLOT = 4;
    static constexpr int FLASH_GUN_SLOT = 5;
    static constexpr int SLOT_COUNT = 6;

    void Awake() override;
    // Puts the gun's model away while a grenade or smoke bomb is in hand.
    void LateUpdate() override;

    // Decides IS_MULTISHOT_ENABLE, so it runs before the enemy loads its data.
    void SetWeapons();
    void AddMachineGunOrHandGun(int selectedCountryIndex);
    void SetActiveWeapon();
    void SetHeroLocked(bool isLocked);
    void Shot();
    // A bullet of the active gun has hit something.
    void SetFireAvailable();

    // Set in the template; a discarded slot becomes null.
    std::array<GameWeapons::WeaponEnemy*, SLOT_COUNT> weapons{};
    // The visible model of each gun, by slot (drawing only; kept when a slot is discarded).
    std::array<engine::Object*, SLOT_COUNT> weaponModels{};
    std::vector<WeaponUsing> weaponsUsing;
    int selectedWeaponIndex = 0;
    // The muzzle point that aiming starts from.
    engine::Transform* BulletSource = nullptr;
    engine::Vec3 BulletTarget{0.0f};
    BaseEnemy* enemy = nullptr;
    EnemyAnimation* animationControl = nullptr;
    // The enemy's body, which its own bullets ignore.
    engine::Collider* colliderEnemy = nullptr;
    GameWeapons::BaseWeapons* weapon = nullptr;
    float bulletSpeedCurrent = 0.0f;

private:
    void Keep(int slot, Constants::BulletTypes bulletType, int country);
    void Discard(std::initializer_list<int> slots);
    Features& F() const;

    // Muzzle points by slot, kept apart from the weapon components, which may be discarded.
    std::array<engine::Transform*, SLOT_COUNT> slotMuzzles_{};
    GameWeapons::WeaponGrenadeEnemy* grenadeWeapon_ = nullptr;
    bool isGunPutAway_ = false;
};

}  // namespace EnemyControl
