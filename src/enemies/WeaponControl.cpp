/*
 * Picks the guns an enemy fights with, activates one of them and fires it. Awake records each
 * gun's muzzle point; SetWeapons then rolls single-shot or multishot, lists the kept guns in
 * weaponsUsing and destroys the rest. The order of that list matters: for kinds with two guns the
 * special one goes in at index 0 and the ordinary one at index 1, and SetHeroLocked moves
 * selectedWeaponIndex between them. SetActiveWeapon copies the selected entry into the fields Shot
 * reads, and gives the gun a callback that sets the fire flag in the enemy's Features.
 */
#include "enemies/WeaponControl.h"

#include <string>

#include "data/CountriesDataControl.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "enemies/BaseEnemy.h"
#include "enemies/EnemyAnimation.h"
#include "enemies/Features.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/GameConstants.h"
#include "foundation/RND.h"
#include "weapons/WeaponEnemy.h"
#include "weapons/WeaponGrenadeEnemy.h"

namespace EnemyControl {

using Constants::BulletTypes;
using Constants::EnemyAnimationLayers;
using Constants::EnemyTypes;
using Constants::WeaponTypesEnemy;

void WeaponControl::Awake() {
    enemy = GetComponent<BaseEnemy>();
    animationControl = GetComponent<EnemyAnimation>();
    if (colliderEnemy == nullptr && enemy != nullptr) colliderEnemy = enemy->bodyCollider;
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        GameWeapons::WeaponEnemy* w = weapons[static_cast<size_t>(slot)];
        if (w == nullptr) continue;
        // Stored before SetWeapons can destroy the gun, because SetActiveWeapon reads these points
        // by slot afterwards. A gun without a muzzle point uses its own transform.
        slotMuzzles_[static_cast<size_t>(slot)] =
            w->bulletSourcePoint != nullptr ? w->bulletSourcePoint : &w->GetTransform();
    }
    grenadeWeapon_ = GetGameObject().GetComponentInChildren<GameWeapons::WeaponGrenadeEnemy>(true);
}

void WeaponControl::LateUpdate() {
    // Drawing only: the gun objects, their points and the arms' weapon layers stay as they are.
    const bool isBombInHand = grenadeWeapon_ != nullptr && grenadeWeapon_->GrenadeInHand() != nullptr;
    // The models are touched just in the frame where the hand fills or empties; isGunPutAway_
    // remembers the last state applied.
    if (isBombInHand == isGunPutAway_) return;
    isGunPutAway_ = isBombInHand;
    for (engine::Object* model : weaponModels) {
        if (model != nullptr) model->SetActive(!isBombInHand);
    }
}

Features& WeaponControl::F() const {
    return enemy->F;
}

// Needs Awake to have run, since it reads the enemy through F(). The multishot flag must be set
// before the switch, because AddMachineGunOrHandGun chooses the ordinary gun by it.
void WeaponControl::SetWeapons() {
    const bool isFirstBattleCompleted = GameData::DefaultDataControl::Instance().IsFirstBattleCompleted;
    // Until the first battle is completed, the last country index is used instead of the selected
    // one.
    const int country = isFirstBattleCompleted ? GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX
                                               : Constants::GameConstants::TOTAL_TARGET_COUNTRY - 1;
    // With a single-shot share of 30, rolls 31 to 99 give multishot and rolls 1 to 30 give single
    // shot. A share of 99 or more rules multishot out.
    Features& f = F();
    // The roll 1 ... 99 against the country's single-shot share also sizes the magazine.
    f.IS_MULTISHOT_ENABLE =
        RND::GetInt(1, 99, true) > GameData::CountriesDataControl::Instance().GetSingleShotPercent(country);
    if (animationControl != nullptr) animationControl->SetMultishot(f.IS_MULTISHOT_ENABLE);

    weaponsUsing.clear();
    switch (enemy->enemyType) {
        case EnemyTypes::LOCKER:
            // The special gun is kept before the ordinary one so that it lands at index 0, the
            // index used while the hero is not locked.
            Keep(LOCKER_GUN_SLOT, BulletTypes::LOCKER, country);
            AddMachineGunOrHandGun(country);
            // Comes after AddMachineGunOrHandGun, which asks for the ordinary gun's animation, so
            // the special gun is the last one requested.
            if (animationControl != nullptr)
                animationControl->ChangeWeapon(EnemyAnimationLayers::MACHINE_GUN,
                                               WeaponTypesEnemy::LOCKER_GUN, false);
            Discard({SNIPER_GUN_SLOT, FREEZE_GUN_SLOT, FLASH_GUN_SLOT});
            // SetHeroLocked needs two entries in weaponsUsing, so a lock that is already on can
            // take effect here at the earliest.
            if (f.IS_HERO_LOCKED) SetHeroLocked(true);
            break;
        case EnemyTypes::FLASHBANG:
            Keep(FLASH_GUN_SLOT, BulletTypes::FLASHBANG, country);
            AddMachineGunOrHandGun(country);
            if (animationControl != nullptr)
                animationControl->ChangeWeapon(EnemyAnimationLayers::MACHINE_GUN,
                                               WeaponTypesEnemy::FLASHBANG_GUN, false);
            Discard({SNIPER_GUN_SLOT, FREEZE_GUN_SLOT, LOCKER_GUN_SLOT});
            if (f.IS_HERO_LOCKED) SetHeroLocked(true);
            break;
        // This kind and those below keep a single gun, so SetHeroLocked returns early for them and
        // index 0 stays selected.
        case EnemyTypes::FREEZER:
            Keep(FREEZE_GUN_SLOT, BulletTypes::FREEZER, country);
            Discard({HAND_GUN_SLOT, MACHINE_GUN_SLOT, SNIPER_GUN_SLOT, LOCKER_GUN_SLOT, FLASH_GUN_SLOT});
            break;
        case EnemyTypes::SNIPER:
            Keep(SNIPER_GUN_SLOT, BulletTypes::SNIPER_GUN, country);
            if (animationControl != nullptr)
                animationControl->ChangeWeapon(EnemyAnimationLayers::MACHINE_GUN,
                                               WeaponTypesEnemy::SNIPER_GUN, false);
            Discard({HAND_GUN_SLOT, MACHINE_GUN_SLOT, FREEZE_GUN_SLOT, LOCKER_GUN_SLOT, FLASH_GUN_SLOT});
            break;
        case EnemyTypes::BOSS:
            Keep(MACHINE_GUN_SLOT, BulletTypes::MACHINE_GUN, country);
            if (animationControl != nullptr)
                animationControl->ChangeWeapon(EnemyAnimationLayers::MACHINE_GUN,
                                               WeaponTypesEnemy::MACHINE_GUN, false);
            Discard({HAND_GUN_SLOT, SNIPER_GUN_SLOT, FREEZE_GUN_SLOT, LOCKER_GUN_SLOT, FLASH_GUN_SLOT});
            break;
        default:
            AddMachineGunOrHandGun(country);
            Discard({SNIPER_GUN_SLOT, FREEZE_GUN_SLOT, LOCKER_GUN_SLOT, FLASH_GUN_SLOT});
            break;
    }
    // Runs for every kind, and keeps index 1 if SetHeroLocked has just chosen it.
    SetActiveWeapon();
}

// Appends one ordinary gun and destroys the other, so exactly one of slots 0 and 1 is meant to
// remain. Call it after the special gun's Keep, or the indices in weaponsUsing swap.
void WeaponControl::AddMachineGunOrHandGun(int selectedCountryIndex) {
    if (F().IS_MULTISHOT_ENABLE) {
        Keep(MACHINE_GUN_SLOT, BulletTypes::MACHINE_GUN, selectedCountryIndex);
        if (animationControl != nullptr)
            animationControl->ChangeWeapon(EnemyAnimationLayers::MACHINE_GUN, WeaponTypesEnemy::MACHINE_GUN,
                                           false);
        Discard({HAND_GUN_SLOT});
    } else {
        Keep(HAND_GUN_SLOT, BulletTypes::HAND_GUN, selectedCountryIndex);
        if (animationControl != nullptr)
            animationControl->ChangeWeapon(EnemyAnimationLayers::HAND_GUN, WeaponTypesEnemy::HAND_GUN, false);
        Discard({MACHINE_GUN_SLOT});
    }
}

void WeaponControl::Keep(int slot, BulletTypes bulletType, int country) {
    GameWeapons::WeaponEnemy* w = weapons[static_cast<size_t>(slot)];
    // An empty slot adds no entry, so later guns move down: without its special gun, a locker has
    // the ordinary one at index 0 and a list too short for SetHeroLocked to switch.
    if (w == nullptr) {
        engine::Log::Error("Enemy " + GetGameObject().Name() + " has no weapon in slot " +
                           std::to_string(slot));
        return;
    }
    weaponsUsing.push_back(
        WeaponUsing{w, bulletType,
                    GameData::CountriesDataControl::Instance().GetCurrentBulletSpeed(country, bulletType)});
}

void WeaponControl::Discard(std::initializer_list<int> slots) {
    for (int slot : slots) {
        // A reference to the array element, so that the assignment below clears the slot itself
        // and a second discard of it is skipped.
        GameWeapons::WeaponEnemy*& w = weapons[static_cast<size_t>(slot)];
        if (w == nullptr) continue;
        GetEngine().Destroy(w);
        w = nullptr;
    }
}

// Call again after each change of selectedWeaponIndex, because the muzzle, gun, bullet speed and
// bullet type are copies of the selected entry.
void WeaponControl::SetActiveWeapon() {
    // Aiming starts at the hand: the muzzle of slot 0 or 1 of the full set.
    BulletSource = slotMuzzles_[static_cast<size_t>(selectedWeaponIndex)];
    for (size_t i = 0; i < weaponsUsing.size(); ++i) {
        if (weaponsUsing[i].WEAPON != nullptr)
            weaponsUsing[i].WEAPON->GetGameObject().SetActive(static_cast<int>(i) == selectedWeaponIndex);
    }
    // With no entry at this index, the gun, bullet speed and bullet type keep their previous
    // values.
    if (static_cast<size_t>(selectedWeaponIndex) >= weaponsUsing.size()) return;
    const WeaponUsing& selected = weaponsUsing[static_cast<size_t>(selectedWeaponIndex)];
    weapon = selected.WEAPON;
    if (selected.WEAPON != nullptr) {
        // The gun's callback holds a handle instead of a bare this pointer, and does nothing when
        // the handle yields null.
        engine::Ref<WeaponControl> self(this);
        selected.WEAPON->onFireAvailable = [self] {
            if (WeaponControl* owner = self.Get()) owner->SetFireAvailable();
        };
    }
    bulletSpeedCurrent = selected.BULLET_SPEED;
    F().BULLET_TYPE = selected.BULLET_TYPE;
}

void WeaponControl::SetHeroLocked(bool isLocked) {
    // Before the enemy's start its weapons are not chosen yet; SetWeapons reads the lock then.
    if (weaponsUsing.size() < 2) return;
    // Index 1 is the ordinary gun and index 0 the special one, as SetWeapons listed them.
    selectedWeaponIndex = isLocked ? 1 : 0;
    SetActiveWeapon();
    if (animationControl == nullptr) return;
    if (F().IS_MULTISHOT_ENABLE) {
        animationControl->ChangeWeapon(EnemyAnimationLayers::MACHINE_GUN, WeaponTypesEnemy::MACHINE_GUN,
                                       false);
    } else {
        animationControl->ChangeWeapon(EnemyAnimationLayers::HAND_GUN, WeaponTypesEnemy::HAND_GUN, false);
    }
}

// The flag is written before the gun fires, so a callback that arrives during the shot is not
// overwritten. It follows the multishot roll even when a special gun is active.
void WeaponControl::Shot() {
    Features& f = F();
    // A machine gun stays ready; a single-shot gun waits for its bullet to land.
    f.IS_FIRE_AVAILABLE = f.IS_MULTISHOT_ENABLE;
    if (weapon == nullptr) return;
    weapon->Shot(f.BULLET_TYPE, bulletSpeedCurrent, colliderEnemy, BulletTarget, false, 0.0f);
}

void WeaponControl::SetFireAvailable() {
    F().IS_FIRE_AVAILABLE = true;
}

}  // namespace EnemyControl
