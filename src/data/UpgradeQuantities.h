#pragma once
// The upgradable quantities of each weapon, seen uniformly: a growing quantity
// moves towards its _MAX by a positive step, the reload time towards
// RELOAD_TIME_MIN by a negative step. One upgrade moves all of a weapon's
// quantities at once; the record and the balance entry list them in the same
// order, so position k of one matches position k of the other.
#include <string_view>
#include <vector>

#include "data/BalanceData.h"
#include "data/WeaponUpgradeRecords.h"

namespace GameData {

// A quantity of a stored record.
struct RecordQuantity {
    std::string_view name;  // e.g. "BULLET_SPEED"
    int* start;
    int* limit;  // _MAX, or _MIN for the reload time
    int* step;
    int* current;
    bool isShrinking;  // the reload time
};

// The same quantity in a balance entry.
struct StaticQuantity {
    std::string_view name;
    int start;
    int limit;
    int step;
    bool isShrinking;
};

std::vector<RecordQuantity> UpgradeQuantities(HandGunUpgradeData& record);
std::vector<RecordQuantity> UpgradeQuantities(MachineGunUpgradeData& record);
std::vector<RecordQuantity> UpgradeQuantities(ShotGunUpgradeData& record);
std::vector<RecordQuantity> UpgradeQuantities(GaussGunUpgradeData& record);
std::vector<RecordQuantity> UpgradeQuantities(MissileRainUpgradeData& record);
std::vector<RecordQuantity> UpgradeQuantities(FreezeCircleUpgradeData& record);

std::vector<StaticQuantity> UpgradeQuantities(const HandGun& entry);
std::vector<StaticQuantity> UpgradeQuantities(const MachineGun& entry);
std::vector<StaticQuantity> UpgradeQuantities(const ShotGun& entry);
std::vector<StaticQuantity> UpgradeQuantities(const GaussGun& entry);
std::vector<StaticQuantity> UpgradeQuantities(const MissileRain& entry);
std::vector<StaticQuantity> UpgradeQuantities(const FreezeCircle& entry);

// Upgrades that bring one quantity to its limit, the fraction dropped; a zero
// step gives 0. The reload step is negative, so its count comes out positive.
int UpgradeSteps(const StaticQuantity& quantity);
// The largest of the weapon's step counts (0 for a weapon without quantities).
int TotalUpgradeCount(const std::vector<StaticQuantity>& quantities);

// The value of a quantity after `level` upgrades from its start, held at its limit.
int ValueAtLevel(const StaticQuantity& quantity, int level);

}  // namespace GameData
