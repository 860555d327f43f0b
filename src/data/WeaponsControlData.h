#pragma once
// The six weapon upgrade records and the current value of every upgradable
// weapon quantity, plus the grenade and mine entries of the balance data
// (they have no upgrade record). Buying weapons and the hero's grenade and
// mine capacities belong to the hero record.
#include <optional>

#include "data/BalanceData.h"
#include "data/ShopResult.h"
#include "data/WeaponUpgradeRecords.h"
#include "foundation/Enums.h"
#include "foundation/Singleton.h"

namespace GameData {

class WeaponsControlData : public Singleton<WeaponsControlData> {
public:
    HandGunUpgradeData HAND_GUN_UPGRADE_DATA;
    MachineGunUpgradeData MACHINE_GUN_UPGRADE_DATA;
    ShotGunUpgradeData SHOT_GUN_UPGRADE_DATA;
    GaussGunUpgradeData GAUSS_GUN_UPGRADE_DATA;
    MissileRainUpgradeData MISSILE_RAIN_UPGRADE_DATA;
    FreezeCircleUpgradeData FREEZE_CIRCLE_UPGRADE_DATA;
    GameData::Grenade GRENADE;
    GameData::Mine MINE;

    void LoadData();
    // The grenade and mine entries from the balance data.
    void LoadWeaponsData();
    // The six records.
    void LoadWeaponsUpgradeData();
    void SaveWeaponUpgradesData();

    // The buy price (grenade and mine included); nothing for a weapon not sold.
    std::optional<int> BuyPrice(Constants::WeaponTypesHero type) const;
    // The next upgrade's price: UPGRADE_PRICE x (UPGRADE_LEVEL + 1).
    int UpgradePrice(Constants::WeaponTypesHero type) const;
    // One upgrade of an owned weapon below its top level, at UpgradePrice:
    // every quantity one step towards its limit and the level up by one; the
    // records and the charge are one step, then it is reported. A refusal
    // (no upgrade record, not owned, at the top, short gold) changes nothing.
    ShopResult CanUpgradeWeapon(Constants::WeaponTypesHero type) const;
    ShopResult UpgradeWeapon(Constants::WeaponTypesHero type);

    // The weapon's UPGRADE_LEVEL and TOTAL_UPGRADE_COUNT; 0 for a weapon without a record.
    int GetUpgradeLevel(Constants::WeaponTypesHero type) const;
    int GetTotalUpgradeCount(Constants::WeaponTypesHero type) const;
};

}  // namespace GameData
