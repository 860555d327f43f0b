/*
 * Holds the stored upgrade state of each weapon as plain numbers, with no logic beyond comparison.
 * Each upgradable quantity has a start, a limit, a step and a current value under one shared name
 * stem. UpgradeQuantities builds its pointers from exactly these suffixes, so renaming a field
 * means changing its list too. SaveLoad loads, reconciles and saves each record as a whole.
 */
#pragma once
// The six weapon upgrade records. All ints; speeds, ranges, radii and times
// hold hundredths, capacities and counts are plain. The reload time shrinks:
// its step is negative and its limit is RELOAD_TIME_MIN.

namespace GameData {

struct HandGunUpgradeData {
    // In hundredths, so a start of 150 with a step of 25 means 1.50 growing by 0.25 per upgrade.
    int BULLET_SPEED_START = 0;
    int BULLET_SPEED_MAX = 0;
    int BULLET_SPEED_SINGLE_UPGRADE_VALUE = 0;
    int BULLET_SPEED_CURRENT = 0;
    int BULLET_CAPACITY_START = 0;
    int BULLET_CAPACITY_MAX = 0;
    int BULLET_CAPACITY_SINGLE_UPGRADE_VALUE = 0;
    int BULLET_CAPACITY_CURRENT = 0;
    int RELOAD_TIME_START = 0;
    // A lower bound instead of a _MAX: a start of 200 with a step of -30 runs down through 170 and
    // 140 until it is held here.
    int RELOAD_TIME_MIN = 0;
    int RELOAD_TIME_SINGLE_UPGRADE_VALUE = 0;
    int RELOAD_TIME_CURRENT = 0;
    int UPGRADE_PRICE = 0;
    int BUY_PRICE = 0;
    int TOTAL_UPGRADE_COUNT = 0;
    int UPGRADE_LEVEL = 0;

    // Compares all fields, a newly added one included, so no separate list has to be kept in step.
    bool operator==(const HandGunUpgradeData&) const = default;
};

// The same fields as the hand gun.
struct MachineGunUpgradeData {
    int BULLET_SPEED_START = 0;
    int BULLET_SPEED_MAX = 0;
    int BULLET_SPEED_SINGLE_UPGRADE_VALUE = 0;
    int BULLET_SPEED_CURRENT = 0;
    int BULLET_CAPACITY_START = 0;
    int BULLET_CAPACITY_MAX = 0;
    int BULLET_CAPACITY_SINGLE_UPGRADE_VALUE = 0;
    int BULLET_CAPACITY_CURRENT = 0;
    int RELOAD_TIME_START = 0;
    int RELOAD_TIME_MIN = 0;
    int RELOAD_TIME_SINGLE_UPGRADE_VALUE = 0;
    int RELOAD_TIME_CURRENT = 0;
    int UPGRADE_PRICE = 0;
    int BUY_PRICE = 0;
    int TOTAL_UPGRADE_COUNT = 0;
    int UPGRADE_LEVEL = 0;

    bool operator==(const MachineGunUpgradeData&) const = default;
};

struct ShotGunUpgradeData {
    int BULLET_SPEED = 0;  // not upgradable
    int BULLET_RANGE_START = 0;
    int BULLET_RANGE_MAX = 0;
    int BULLET_RANGE_SINGLE_UPGRADE_VALUE = 0;
    int BULLET_RANGE_CURRENT = 0;
    int BULLET_CAPACITY_START = 0;
    int BULLET_CAPACITY_MAX = 0;
    int BULLET_CAPACITY_SINGLE_UPGRADE_VALUE = 0;
    int BULLET_CAPACITY_CURRENT = 0;
    int RELOAD_TIME_START = 0;
    int RELOAD_TIME_MIN = 0;
    int RELOAD_TIME_SINGLE_UPGRADE_VALUE = 0;
    int RELOAD_TIME_CURRENT = 0;
    int UPGRADE_PRICE = 0;
    int BUY_PRICE = 0;
    int TOTAL_UPGRADE_COUNT = 0;
    int UPGRADE_LEVEL = 0;

    bool operator==(const ShotGunUpgradeData&) const = default;
};

struct GaussGunUpgradeData {
    int BULLET_SPEED = 0;  // not upgradable
    int BULLET_IMPACT_RADIUS_START = 0;
    int BULLET_IMPACT_RADIUS_MAX = 0;
    int BULLET_IMPACT_RADIUS_SINGLE_UPGRADE_VALUE = 0;
    int BULLET_IMPACT_RADIUS_CURRENT = 0;
    int BULLET_CAPACITY_START = 0;
    int BULLET_CAPACITY_MAX = 0;
    int BULLET_CAPACITY_SINGLE_UPGRADE_VALUE = 0;
    int BULLET_CAPACITY_CURRENT = 0;
    int RELOAD_TIME_START = 0;
    int RELOAD_TIME_MIN = 0;
    int RELOAD_TIME_SINGLE_UPGRADE_VALUE = 0;
    int RELOAD_TIME_CURRENT = 0;
    int UPGRADE_PRICE = 0;
    int BUY_PRICE = 0;
    // A single value without start, limit or step, so it is not among the quantities that
    // UpgradeQuantities lists.
    int DAMAGE = 0;
    int TOTAL_UPGRADE_COUNT = 0;
    int UPGRADE_LEVEL = 0;

    bool operator==(const GaussGunUpgradeData&) const = default;
};

// Has only two upgradable quantities, the missile count and the reload time, so its list is one
// entry shorter than those of the guns.
struct MissileRainUpgradeData {
    int MISSILE_COUNT_START = 0;
    int MISSILE_COUNT_MAX = 0;
    int MISSILE_COUNT_SINGLE_UPGRADE_VALUE = 0;
    int MISSILE_COUNT_CURRENT = 0;
    int RELOAD_TIME_START = 0;
    int RELOAD_TIME_MIN = 0;
    int RELOAD_TIME_SINGLE_UPGRADE_VALUE = 0;
    int RELOAD_TIME_CURRENT = 0;
    int UPGRADE_PRICE = 0;
    int BUY_PRICE = 0;
    int TOTAL_UPGRADE_COUNT = 0;
    int UPGRADE_LEVEL = 0;

    bool operator==(const MissileRainUpgradeData&) const = default;
};

// EFFECT_TIME grows with upgrades while RELOAD_TIME shrinks; both are in hundredths, so 300 stands
// for 3.00.
struct FreezeCircleUpgradeData {
    int EFFECT_TIME_START = 0;
    int EFFECT_TIME_MAX = 0;
    int EFFECT_TIME_SINGLE_UPGRADE_VALUE = 0;
    int EFFECT_TIME_CURRENT = 0;
    int RELOAD_TIME_START = 0;
    int RELOAD_TIME_MIN = 0;
    int RELOAD_TIME_SINGLE_UPGRADE_VALUE = 0;
    int RELOAD_TIME_CURRENT = 0;
    int UPGRADE_PRICE = 0;
    int BUY_PRICE = 0;
    int TOTAL_UPGRADE_COUNT = 0;
    int UPGRADE_LEVEL = 0;

    bool operator==(const FreezeCircleUpgradeData&) const = default;
};

}  // namespace GameData
