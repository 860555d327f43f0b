/*
 * Keeps the ammunition table and carries out weapon changes and shots. LoadBulletsData fills the
 * table from the upgrade data, and SetActiveWeapon then picks the weapon object that Shot fires.
 * Data(type) indexes the table by the enum value, so the active type decides which entry is
 * charged. The status bar and the weapon panel are reached through HeroHooks, and a shot that
 * fails returns false before any ammunition is spent.
 */
#include "hero/WeaponControl.h"

#include <algorithm>

#include "data/HeroDataControl.h"
#include "data/WeaponsControlData.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "foundation/Constants.h"
#include "hero/AnimationControl.h"
#include "hero/HeroHooks.h"
#include "weapons/BaseWeapons.h"

namespace HeroControl {

using Constants::BulletTypes;
using Constants::HeroAnimationLayers;
using Constants::WarSoundIndex;
using Constants::WeaponTypesHero;
using engine::Vec3;

namespace {
// Upgrade values are integers scaled by I2F; the cast comes first so that the fraction is not cut
// off.
float Hundredths(int value) { return static_cast<float>(value) / Constants::GameConstants::I2F; }

// These are the types with an animation layer of their own; SetActiveWeapon sends the rest to the
// base layer.
bool IsHandHeld(WeaponTypesHero type) {
    return type == WeaponTypesHero::KNIFE || type == WeaponTypesHero::HAND_GUN ||
           type == WeaponTypesHero::MACHINE_GUN || type == WeaponTypesHero::SHOT_GUN ||
           type == WeaponTypesHero::GAUSS_GUN;
}

bool IsGun(WeaponTypesHero type) { return IsHandHeld(type) && type != WeaponTypesHero::KNIFE; }
}  // namespace

void WeaponControl::Awake() {
    anim_ = GetComponent<AnimationControl>();
    // A collider assigned beforehand is kept; the hero's own is only the fallback.
    if (colliderHero == nullptr) colliderHero = GetComponent<engine::Collider>();
}

void WeaponControl::Start() {
    if (touchControlPlane == nullptr) touchControlPlane = GetEngine().FindWithTag("Touch Control Plane");
    HeroHooks::Call(HeroHooks::Get().registerWeaponControl, *this);
}

void WeaponControl::LoadBulletsData() {
    const auto& w = GameData::WeaponsControlData::Instance();
    const auto& hero = GameData::HeroDataControl::Instance().HERO_DATA;
    // Clearing the table also wipes the weapon types, so they are written again. A second call
    // therefore drops the current counts and starts with full ones.
    bulletDatas = {};
    for (size_t i = 0; i < bulletDatas.size(); ++i) bulletDatas[i].WEAPON_TYPE = static_cast<WeaponTypesHero>(i);

    auto gun = [this](WeaponTypesHero type, int speed, int capacity, int reload) {
        BulletData& d = Data(type);
        d.SPEED = Hundredths(speed);
        d.COUNT = d.CAPACITY = capacity;
        d.RELOAD_TIME = Hundredths(reload);
    };
    gun(WeaponTypesHero::HAND_GUN, w.HAND_GUN_UPGRADE_DATA.BULLET_SPEED_CURRENT,
        w.HAND_GUN_UPGRADE_DATA.BULLET_CAPACITY_CURRENT, w.HAND_GUN_UPGRADE_DATA.RELOAD_TIME_CURRENT);
    gun(WeaponTypesHero::MACHINE_GUN, w.MACHINE_GUN_UPGRADE_DATA.BULLET_SPEED_CURRENT,
        w.MACHINE_GUN_UPGRADE_DATA.BULLET_CAPACITY_CURRENT, w.MACHINE_GUN_UPGRADE_DATA.RELOAD_TIME_CURRENT);
    gun(WeaponTypesHero::SHOT_GUN, w.SHOT_GUN_UPGRADE_DATA.BULLET_SPEED, w.SHOT_GUN_UPGRADE_DATA.BULLET_CAPACITY_CURRENT,
        w.SHOT_GUN_UPGRADE_DATA.RELOAD_TIME_CURRENT);
    // Set after the helper, which does not fill RANGE; among the guns only this one passes a range
    // to its shot.
    Data(WeaponTypesHero::SHOT_GUN).RANGE = Hundredths(w.SHOT_GUN_UPGRADE_DATA.BULLET_RANGE_CURRENT);
    gun(WeaponTypesHero::GAUSS_GUN, w.GAUSS_GUN_UPGRADE_DATA.BULLET_SPEED,
        w.GAUSS_GUN_UPGRADE_DATA.BULLET_CAPACITY_CURRENT, w.GAUSS_GUN_UPGRADE_DATA.RELOAD_TIME_CURRENT);

    BulletData& rain = Data(WeaponTypesHero::MISSILE_RAIN);
    // With a capacity of 1, a single use empties the weapon until WeaponReloaded fills it again.
    rain.COUNT = rain.CAPACITY = 1;
    rain.RELOAD_TIME = Hundredths(w.MISSILE_RAIN_UPGRADE_DATA.RELOAD_TIME_CURRENT);
    rain.MISSILE_COUNT = w.MISSILE_RAIN_UPGRADE_DATA.MISSILE_COUNT_CURRENT;

    BulletData& freeze = Data(WeaponTypesHero::FREEZE_CIRCLE);
    freeze.COUNT = freeze.CAPACITY = 1;
    freeze.RELOAD_TIME = Hundredths(w.FREEZE_CIRCLE_UPGRADE_DATA.RELOAD_TIME_CURRENT);
    freeze.RANGE = Constants::WeaponConstants::FREEZE_CIRCLE_RANGE;
    freeze.EFFECT_TIME = Hundredths(w.FREEZE_CIRCLE_UPGRADE_DATA.EFFECT_TIME_CURRENT);

    BulletData& grenade = Data(WeaponTypesHero::GRENADE);
    // Grenades and mines get no reload time here; their stock grows through AddGrenade and
    // AddMine.
    grenade.COUNT = grenade.CAPACITY = hero.GRENADE_CAPACITY_CURRENT;
    BulletData& mine = Data(WeaponTypesHero::MINE);
    mine.COUNT = mine.CAPACITY = hero.MINE_CAPACITY_CURRENT;
}

void WeaponControl::SetActiveWeapon(int weaponSlotIndex) {
    const auto& slots = GameData::HeroDataControl::Instance().HERO_DATA.WEAPON_SLOT_GUNS;
    // A slot outside the list leaves the weapon in hand unchanged.
    if (weaponSlotIndex < 0 || static_cast<size_t>(weaponSlotIndex) >= slots.size()) return;
    SetActiveWeapon(slots[static_cast<size_t>(weaponSlotIndex)]);
}

void WeaponControl::SetActiveWeapon(WeaponTypesHero weaponType) {
    if (weaponType == WeaponTypesHero::NONE) return;
    // Must run before ChangeWeaponModel, which replaces the pointer to the old weapon.
    if (weapon != nullptr && isChangeAnimationOnSetActive) weapon->PutAway();
    activeWeaponType = weaponType;
    HeroHooks::Call(HeroHooks::Get().statusBarChangeWeapon, Data(weaponType));
    ChangeWeaponModel(weaponType);
    // Quick changes leave just one pending move, and its delay starts anew. The move reads the
    // active type when it fires, not when it was scheduled.
    CancelInvoke("SetTouchControlPlanePosition");
    Invoke("SetTouchControlPlanePosition", TOUCH_PLANE_MOVE_DELAY, [this] { SetTouchControlPlanePosition(); });
    // A throw that was only prepared is forgotten, so the next grenade starts again with its first
    // step.
    isGrenadeReady = false;
    if (isChangeAnimationOnSetActive && weapon != nullptr) weapon->TakeInHand();
    if (isChangeAnimationOnSetActive && anim_ != nullptr) {
        // A grenade in hand is put away by any weapon change.
        anim_->GrenadeReset();
        if (IsHandHeld(weaponType)) {
            // The cast relies on each hand weapon having the same number in both enums;
            // renumbering one of them would blend in the wrong layer.
            anim_->ChangeWeapon(static_cast<HeroAnimationLayers>(static_cast<int>(weaponType)), weaponType, false);
        } else {
            anim_->ChangeWeapon(HeroAnimationLayers::BASE, weaponType, true);
        }
    }
}

void WeaponControl::ChangeWeaponModel(WeaponTypesHero weaponType) {
    if (heroBody != nullptr) {
        float yaw = weaponType == WeaponTypesHero::GAUSS_GUN ? GAUSS_GUN_BODY_YAW : OTHER_BODY_YAW;
        heroBody->SetLocalRotation(engine::AngleAxis(yaw, engine::VEC3_UP));
    }
    // The object array has no place for NONE, so the type with value 1 uses element 0.
    const int index = static_cast<int>(weaponType) - 1;
    // Choosing a weapon that is not hand-held leaves the active state of these objects alone.
    if (IsHandHeld(weaponType)) {
        for (int i = 0; i < 6 && i < WEAPON_OBJECT_COUNT; ++i) {
            if (weapons[static_cast<size_t>(i)] != nullptr) weapons[static_cast<size_t>(i)]->SetActive(i == index);
        }
    }
    // Drawing only: a grenade or a mine in hand puts the gun's model away, any hand
    // weapon brings it back; the weapon objects themselves stay as they are.
    const bool isThrowableInHand = weaponType == WeaponTypesHero::GRENADE || weaponType == WeaponTypesHero::MINE;
    if (isThrowableInHand || IsHandHeld(weaponType)) {
        for (engine::Object* model : weaponModels) {
            if (model != nullptr) model->SetActive(!isThrowableInHand);
        }
    }
    // Cleared first, so a missing object or component leaves null, which Shot answers with false,
    // and not the previous weapon.
    weapon = nullptr;
    if (index >= 0 && index < WEAPON_OBJECT_COUNT && weapons[static_cast<size_t>(index)] != nullptr) {
        weapon = weapons[static_cast<size_t>(index)]->GetComponent<GameWeapons::BaseWeapons>();
        if (weapon != nullptr) weapon->weaponControlHero = this;
    }
}

void WeaponControl::SetTouchControlPlanePosition() {
    if (touchControlPlane == nullptr) return;
    engine::Transform& plane = touchControlPlane->GetTransform();
    // The knife leaves the plane where the last weapon put it.
    if (activeWeaponType == WeaponTypesHero::KNIFE) return;
    if (IsGun(activeWeaponType)) {
        // Taps on a gun aim at muzzle height.
        if (weapon != nullptr) {
            // Only the height changes; x and z are kept.
            Vec3 p = plane.Position();
            plane.SetPosition(Vec3(p.x, weapon->BulletSourcePosition().y, p.z));
        }
        return;
    }
    // Thrown and area weapons aim on the plane at height 0.
    plane.SetPosition(Vec3(0.0f));
}

// Returns true once the weapon has acted, which includes the first step of a grenade throw.
// Callers cannot take true to mean that ammunition was spent.
bool WeaponControl::Shot(Vec3 targetPos) {
    BulletData& data = Data(activeWeaponType);
    // The knife is exempt because its count starts at 0 and SetBulletCount still lowers it, to -1
    // after the first stab outside the tutorial.
    if (activeWeaponType != WeaponTypesHero::KNIFE && data.COUNT <= 0) {
        HeroHooks::PlayWarSound(WarSoundIndex::GUN_EMPTY);
        return false;
    }
    if (weapon == nullptr) return false;
    bulletSpeedCurrent = data.SPEED;
    switch (activeWeaponType) {
        case WeaponTypesHero::KNIFE:
            weapon->Shot(BulletTypes::NONE, Vec3(0.0f));
            break;
        case WeaponTypesHero::HAND_GUN:
            // Shot clears this flag but does not test it, so it does not block a second call by
            // itself.
            IsFireAvailable = false;
            weapon->SetStrongBullet(IsStrongBullet);
            weapon->Shot(BulletTypes::HAND_GUN, bulletSpeedCurrent, colliderHero, targetPos, false, 0.0f);
            weapon->FindEnemiesOnBulletDirection();
            break;
        case WeaponTypesHero::MACHINE_GUN:
            weapon->SetStrongBullet(IsStrongBullet);
            weapon->Shot(BulletTypes::MACHINE_GUN, bulletSpeedCurrent, colliderHero, targetPos, false, 0.0f);
            weapon->FindEnemiesOnBulletDirection();
            break;
        case WeaponTypesHero::SHOT_GUN:
            weapon->SetStrongBullet(IsStrongBullet);
            // The flag and the range limit this shot's reach; the other guns pass false and 0.
            weapon->Shot(BulletTypes::SHOT_GUN, bulletSpeedCurrent, colliderHero, targetPos, true, data.RANGE);
            break;
        case WeaponTypesHero::GAUSS_GUN:
            // Gauss bullets never pierce.
            IsFireAvailable = false;
            weapon->Shot(BulletTypes::GAUSS_GUN, bulletSpeedCurrent, colliderHero, targetPos, false, 0.0f);
            weapon->FindEnemiesOnBulletDirection();
            break;
        case WeaponTypesHero::MISSILE_RAIN:
        case WeaponTypesHero::FREEZE_CIRCLE:
            // The entry is handed over before the shot so that the weapon has its range, effect
            // time and missile count when it fires.
            weapon->Bullet_Data = data;
            weapon->Shot(BulletTypes::NONE, targetPos);
            break;
        case WeaponTypesHero::GRENADE:
            weapon->Shot(BulletTypes::NONE, targetPos);
            break;
        case WeaponTypesHero::MINE:
            weapon->Shot(BulletTypes::NONE, targetPos);
            // Leaving here skips SetBulletCount, so a mine that found no free area is not used up.
            if (!weapon->IsMineAreaAvailable) return false;
            break;
        case WeaponTypesHero::NONE:
            return false;
    }
    // A grenade takes two calls: with 3 in stock, the first only sets the ready flag and the count
    // stays 3, the second lowers it to 2.
    if (activeWeaponType == WeaponTypesHero::GRENADE) {
        if (isGrenadeReady) {
            SetBulletCount();
            isGrenadeReady = false;
        } else {
            isGrenadeReady = true;
        }
    } else {
        // The count must drop before backToLastWeapon, because SetBulletCount charges the active
        // type and that hook may change it.
        SetBulletCount();
        if (activeWeaponType == WeaponTypesHero::MISSILE_RAIN || activeWeaponType == WeaponTypesHero::FREEZE_CIRCLE) {
            HeroHooks::Call(HeroHooks::Get().backToLastWeapon);
        }
    }
    return true;
}

void WeaponControl::SetBulletCount() {
    BulletData& data = Data(activeWeaponType);
    // In the tutorial the stock stays as it is, yet the status bar is still told of the shot.
    if (!IsTutorial) data.COUNT -= 1;
    HeroHooks::Call(HeroHooks::Get().statusBarShot, data);
}

void WeaponControl::WeaponReloaded(WeaponTypesHero weaponType) {
    BulletData& data = Data(weaponType);
    // Fills up to capacity whatever was left: 3 of 10 becomes 10, not 13.
    data.COUNT = data.CAPACITY;
}

void WeaponControl::AddMine() {
    HeroHooks::PlayWarSound(WarSoundIndex::RELOAD);
    Data(WeaponTypesHero::MINE).COUNT += 1;
    // The mine's own entry is passed, so the right icon is refreshed whatever weapon is in hand.
    HeroHooks::Call(HeroHooks::Get().statusBarRefreshIcon, Data(WeaponTypesHero::MINE));
}

void WeaponControl::AddGrenade(int grenadeCount) {
    HeroHooks::PlayWarSound(WarSoundIndex::RELOAD);
    BulletData& data = Data(WeaponTypesHero::GRENADE);
    // Grenades beyond the capacity are lost: with room for 5, a stock of 4 plus 3 ends at 5.
    data.COUNT = std::min(data.COUNT + grenadeCount,
                          GameData::HeroDataControl::Instance().HERO_DATA.GRENADE_CAPACITY_CURRENT);
    HeroHooks::Call(HeroHooks::Get().statusBarRefreshIcon, data);
}

}  // namespace HeroControl
