#include "data/WeaponsControlData.h"

#include <algorithm>
#include <cstdint>

#include "data/DataEvents.h"
#include "data/FileNames.h"
#include "data/GameDataControl.h"
#include "data/HeroDataControl.h"
#include "data/RecordChange.h"
#include "data/SaveLoad.h"
#include "data/UpgradeQuantities.h"

namespace GameData {

using Constants::WeaponTypesHero;

namespace {

template <class R>
void LoadRecord(R& record, std::string_view fileName, const R& prepared) {
    if (auto stored = Vossil::SaveLoad::Load<R>(fileName)) {
        record = std::move(*stored);
    } else if (Vossil::SaveLoad::Instance() != nullptr) {
        record = prepared;
    }
}

// Each growing quantity one step up but not above its maximum, the reload
// time one (negative) step down but not below its minimum.
template <class R>
int Upgrade(R& record) {
    for (RecordQuantity& q : UpgradeQuantities(record)) {
        int64_t next = static_cast<int64_t>(*q.current) + *q.step;
        next = q.isShrinking ? std::max<int64_t>(next, *q.limit) : std::min<int64_t>(next, *q.limit);
        *q.current = static_cast<int>(next);
    }
    record.UPGRADE_LEVEL += 1;
    return record.UPGRADE_LEVEL;
}

}  // namespace

void WeaponsControlData::LoadData() {
    LoadWeaponsData();
    LoadWeaponsUpgradeData();
}

void WeaponsControlData::LoadWeaponsData() {
    GRENADE = GameDataControl::Instance().GRENADE;
    MINE = GameDataControl::Instance().MINE;
}

void WeaponsControlData::LoadWeaponsUpgradeData() {
    static const Vossil::PreparedRecords none;
    const Vossil::PreparedRecords& p =
        Vossil::SaveLoad::Instance() != nullptr ? Vossil::SaveLoad::Instance()->Prepared() : none;
    LoadRecord(HAND_GUN_UPGRADE_DATA, FileNames::HAND_GUN_UPGRADE_DATA_SAVE_FILE_NAME, p.handGun);
    LoadRecord(MACHINE_GUN_UPGRADE_DATA, FileNames::MACHINE_GUN_UPGRADE_DATA_SAVE_FILE_NAME, p.machineGun);
    LoadRecord(SHOT_GUN_UPGRADE_DATA, FileNames::SHOT_GUN_UPGRADE_DATA_SAVE_FILE_NAME, p.shotGun);
    LoadRecord(GAUSS_GUN_UPGRADE_DATA, FileNames::GAUSS_GUN_UPGRADE_DATA_SAVE_FILE_NAME, p.gaussGun);
    LoadRecord(MISSILE_RAIN_UPGRADE_DATA, FileNames::MISSILE_RAIN_UPGRADE_DATA_SAVE_FILE_NAME, p.missileRain);
    LoadRecord(FREEZE_CIRCLE_UPGRADE_DATA, FileNames::FREEZE_CIRCLE_UPGRADE_DATA_SAVE_FILE_NAME,
               p.freezeCircle);
}

void WeaponsControlData::SaveWeaponUpgradesData() {
    using Vossil::SaveLoad;
    SaveLoad::Save(HAND_GUN_UPGRADE_DATA, FileNames::HAND_GUN_UPGRADE_DATA_SAVE_FILE_NAME);
    SaveLoad::Save(MACHINE_GUN_UPGRADE_DATA, FileNames::MACHINE_GUN_UPGRADE_DATA_SAVE_FILE_NAME);
    SaveLoad::Save(SHOT_GUN_UPGRADE_DATA, FileNames::SHOT_GUN_UPGRADE_DATA_SAVE_FILE_NAME);
    SaveLoad::Save(GAUSS_GUN_UPGRADE_DATA, FileNames::GAUSS_GUN_UPGRADE_DATA_SAVE_FILE_NAME);
    SaveLoad::Save(MISSILE_RAIN_UPGRADE_DATA, FileNames::MISSILE_RAIN_UPGRADE_DATA_SAVE_FILE_NAME);
    SaveLoad::Save(FREEZE_CIRCLE_UPGRADE_DATA, FileNames::FREEZE_CIRCLE_UPGRADE_DATA_SAVE_FILE_NAME);
}

std::optional<int> WeaponsControlData::BuyPrice(WeaponTypesHero type) const {
    switch (type) {
        case WeaponTypesHero::HAND_GUN:
            return HAND_GUN_UPGRADE_DATA.BUY_PRICE;
        case WeaponTypesHero::MACHINE_GUN:
            return MACHINE_GUN_UPGRADE_DATA.BUY_PRICE;
        case WeaponTypesHero::SHOT_GUN:
            return SHOT_GUN_UPGRADE_DATA.BUY_PRICE;
        case WeaponTypesHero::GAUSS_GUN:
            return GAUSS_GUN_UPGRADE_DATA.BUY_PRICE;
        case WeaponTypesHero::MISSILE_RAIN:
            return MISSILE_RAIN_UPGRADE_DATA.BUY_PRICE;
        case WeaponTypesHero::FREEZE_CIRCLE:
            return FREEZE_CIRCLE_UPGRADE_DATA.BUY_PRICE;
        case WeaponTypesHero::GRENADE:
            return GRENADE.BUY_PRICE;
        case WeaponTypesHero::MINE:
            return MINE.BUY_PRICE;
        default:
            return std::nullopt;
    }
}

int WeaponsControlData::UpgradePrice(WeaponTypesHero type) const {
    int unit = 0;
    switch (type) {
        case WeaponTypesHero::HAND_GUN:
            unit = HAND_GUN_UPGRADE_DATA.UPGRADE_PRICE;
            break;
        case WeaponTypesHero::MACHINE_GUN:
            unit = MACHINE_GUN_UPGRADE_DATA.UPGRADE_PRICE;
            break;
        case WeaponTypesHero::SHOT_GUN:
            unit = SHOT_GUN_UPGRADE_DATA.UPGRADE_PRICE;
            break;
        case WeaponTypesHero::GAUSS_GUN:
            unit = GAUSS_GUN_UPGRADE_DATA.UPGRADE_PRICE;
            break;
        case WeaponTypesHero::MISSILE_RAIN:
            unit = MISSILE_RAIN_UPGRADE_DATA.UPGRADE_PRICE;
            break;
        case WeaponTypesHero::FREEZE_CIRCLE:
            unit = FREEZE_CIRCLE_UPGRADE_DATA.UPGRADE_PRICE;
            break;
        default:
            return 0;
    }
    const int64_t price = static_cast<int64_t>(unit) * (std::max(GetUpgradeLevel(type), 0) + 1);
    return static_cast<int>(std::clamp<int64_t>(price, INT32_MIN, INT32_MAX));
}

ShopResult WeaponsControlData::CanUpgradeWeapon(WeaponTypesHero type) const {
    switch (type) {
        case WeaponTypesHero::HAND_GUN:
        case WeaponTypesHero::MACHINE_GUN:
        case WeaponTypesHero::SHOT_GUN:
        case WeaponTypesHero::GAUSS_GUN:
        case WeaponTypesHero::MISSILE_RAIN:
        case WeaponTypesHero::FREEZE_CIRCLE:
            break;
        default:
            return ShopResult::NOT_FOR_SALE;
    }
    const HeroDataControl& hero = HeroDataControl::Instance();
    if (!hero.IsWeaponOwned(type)) return ShopResult::NOT_OWNED;
    if (GetUpgradeLevel(type) >= GetTotalUpgradeCount(type)) return ShopResult::AT_MAXIMUM;
    if (!hero.CanPay(UpgradePrice(type))) return ShopResult::NOT_ENOUGH_GOLD;
    return ShopResult::DONE;
}

ShopResult WeaponsControlData::UpgradeWeapon(WeaponTypesHero type) {
    if (const ShopResult check = CanUpgradeWeapon(type); check != ShopResult::DONE) return check;
    const int price = UpgradePrice(type);
    int level = 0;
    switch (type) {
        case WeaponTypesHero::HAND_GUN:
            level = Upgrade(HAND_GUN_UPGRADE_DATA);
            break;
        case WeaponTypesHero::MACHINE_GUN:
            level = Upgrade(MACHINE_GUN_UPGRADE_DATA);
            break;
        case WeaponTypesHero::SHOT_GUN:
            level = Upgrade(SHOT_GUN_UPGRADE_DATA);
            break;
        case WeaponTypesHero::GAUSS_GUN:
            level = Upgrade(GAUSS_GUN_UPGRADE_DATA);
            break;
        case WeaponTypesHero::MISSILE_RAIN:
            level = Upgrade(MISSILE_RAIN_UPGRADE_DATA);
            break;
        case WeaponTypesHero::FREEZE_CIRCLE:
            level = Upgrade(FREEZE_CIRCLE_UPGRADE_DATA);
            break;
        default:
            break;
    }
    {
        // The upgrade and its price are one step on the disk.
        RecordChange purchase;
        SaveWeaponUpgradesData();
        HeroDataControl::Instance().SetHeroDataGold(-price);
    }
    if (auto& report = DataEvents::Current().UpgradeWeapon) report(type, level);
    return ShopResult::DONE;
}

int WeaponsControlData::GetUpgradeLevel(WeaponTypesHero type) const {
    switch (type) {
        case WeaponTypesHero::HAND_GUN:
            return HAND_GUN_UPGRADE_DATA.UPGRADE_LEVEL;
        case WeaponTypesHero::MACHINE_GUN:
            return MACHINE_GUN_UPGRADE_DATA.UPGRADE_LEVEL;
        case WeaponTypesHero::SHOT_GUN:
            return SHOT_GUN_UPGRADE_DATA.UPGRADE_LEVEL;
        case WeaponTypesHero::GAUSS_GUN:
            return GAUSS_GUN_UPGRADE_DATA.UPGRADE_LEVEL;
        case WeaponTypesHero::MISSILE_RAIN:
            return MISSILE_RAIN_UPGRADE_DATA.UPGRADE_LEVEL;
        case WeaponTypesHero::FREEZE_CIRCLE:
            return FREEZE_CIRCLE_UPGRADE_DATA.UPGRADE_LEVEL;
        default:
            return 0;
    }
}

int WeaponsControlData::GetTotalUpgradeCount(WeaponTypesHero type) const {
    switch (type) {
        case WeaponTypesHero::HAND_GUN:
            return HAND_GUN_UPGRADE_DATA.TOTAL_UPGRADE_COUNT;
        case WeaponTypesHero::MACHINE_GUN:
            return MACHINE_GUN_UPGRADE_DATA.TOTAL_UPGRADE_COUNT;
        case WeaponTypesHero::SHOT_GUN:
            return SHOT_GUN_UPGRADE_DATA.TOTAL_UPGRADE_COUNT;
        case WeaponTypesHero::GAUSS_GUN:
            return GAUSS_GUN_UPGRADE_DATA.TOTAL_UPGRADE_COUNT;
        case WeaponTypesHero::MISSILE_RAIN:
            return MISSILE_RAIN_UPGRADE_DATA.TOTAL_UPGRADE_COUNT;
        case WeaponTypesHero::FREEZE_CIRCLE:
            return FREEZE_CIRCLE_UPGRADE_DATA.TOTAL_UPGRADE_COUNT;
        default:
            return 0;
    }
}

}  // namespace GameData
