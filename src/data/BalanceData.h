/*
 * Holds the game's balance numbers as plain structs without behaviour: one struct per entry kind,
 * and a root that gathers an array of each. BalanceFields.cpp lists the members in field tables
 * and takes the document key from the member's name, so renaming a member renames its key, and a
 * new member takes part only once it has a row there. Numbers default to zero and the country name
 * to an empty string.
 */
#pragma once
// The entries of the balance document (game_start_values.json). Field names
// are the document's names. Values marked x100 hold hundredths.
#include <string>
#include <vector>

namespace GameData {

struct Version {
    int VERSION_NO = 0;
};

// One country. The first 100 entries of the document are the campaign's
// targets in power order (index 0 the strongest); later ones are never fought.
struct Country {
    int RANK = 0;
    std::string NAME;
    // The enum values are held as plain int, since the field tables have rows for int, float and
    // string only.
    int WEATHER = 0;      // WeatherTypes
    int DAY_TIME = 0;     // DayTimeTypes
    int GROUND_TYPE = 0;  // GroundTypes
    int OBSTACLE_COUNT = 0;
    int GOLD = 0;
    // Soldiers of each kind in the war.
    int ROOKIE = 0;
    int NORMAL = 0;
    int FREEZER = 0;
    int LOCKER = 0;
    int FLASHBANG = 0;
    int EXPERT = 0;
    int SMOKER = 0;
    int EXPERT_HEAL = 0;
    int SNIPER = 0;
    int GHOST = 0;
    int BOSS = 0;
    int SINGLE_SHOT_MULTI_SHOT_PERCENT = 0;
    int GRENADE_SOLDIER = 0;
    int SMOKER_BOMB = 0;
    // Bonuses of each kind the war can drop once the player has bought the kind.
    int BONUS_FREEZE_ALL = 0;
    int BONUS_FAST_WALK = 0;
    int BONUS_STRONG_BULLET = 0;
    int BONUS_SHIELD = 0;
    int BONUS_GHOST_EYE = 0;
    int BONUS_GOLD = 0;
    // Move speeds, x100.
    int ROOKIE_SPEED = 0;
    // At x100 a value of 250 means 2.5.
    int NORMAL_SPEED = 0;
    int FREEZER_SPEED = 0;
    int LOCKER_SPEED = 0;
    int FLASHBANG_SPEED = 0;
    int EXPERT_SPEED = 0;
    int SMOKER_SPEED = 0;
    int EXPERT_HEAL_SPEED = 0;
    int SNIPER_SPEED = 0;
    int GHOST_SPEED = 0;
    int BOSS_SPEED = 0;
    // Magazines.
    int HAND_GUN_BULLET = 0;
    int MACHINE_GUN_BULLET = 0;
    int SNIPER_BULLET = 0;
    // Enemy bullet speeds, unscaled.
    float HAND_GUN_BULLET_SPEED = 0.0f;
    float MACHINE_GUN_BULLET_SPEED = 0.0f;
    float SNIPER_GUN_BULLET_SPEED = 0.0f;
    float FREEZE_GUN_BULLET_SPEED = 0.0f;
    float LOCKER_GUN_BULLET_SPEED = 0.0f;
    // This spelling is also the document key, so the two must change together.
    float FLASHBAG_GUN_BULLET_SPEED = 0.0f;
    int REMEMBER_TIME = 0;         // x100
    int SNIPER_REMEMBER_TIME = 0;  // x100
    // A number of its own: nothing here ties it to the sum of the soldier counts above.
    int TOTAL_SOLDIER = 0;
};

// Source of a new hero record. Speeds x100.
struct Hero {
    // This Hero is a balance entry; the hero object in battle is HeroControl::Hero.
    int CURRENT_COUNTRY_INDEX = 0;
    int LIFE_START = 0;
    int LIFE_MAX = 0;
    int LIFE_SINGLE_UPGRADE_VALUE = 0;
    int LIFE_UPGRADE_PRICE = 0;
    int SPEED_START = 0;
    int SPEED_MAX = 0;
    int SPEED_SINGLE_UPGRADE_VALUE = 0;
    int SPEED_UPGRADE_PRICE = 0;
    int WEAPON_SLOT_OPENED_MAX = 0;
    int WEAPON_SLOT_UPGRADE_PRICE = 0;
    // Grenade and mine capacities and their upgrades are kept with the hero; the Grenade and Mine
    // entries have no capacity fields.
    int GRENADE_CAPACITY_START = 0;
    int GRENADE_CAPACITY_MAX = 0;
    int GRENADE_CAPACITY_SINGLE_UPGRADE_VALUE = 0;
    int GRENADE_UPGRADE_PRICE = 0;
    int MINE_CAPACITY_START = 0;
    int MINE_CAPACITY_MAX = 0;
    int MINE_CAPACITY_SINGLE_UPGRADE_VALUE = 0;
    int MINE_UPGRADE_PRICE = 0;
    int UNLOCK_SKIN_PRICE = 0;
};

// RELOAD_TIME has a MIN where the other upgraded values have a MAX, because a better reload time
// is a shorter one.
struct HandGun {
    int BULLET_SPEED_START = 0;
    int BULLET_SPEED_MAX = 0;
    int BULLET_SPEED_SINGLE_UPGRADE_VALUE = 0;
    int BULLET_CAPACITY_START = 0;
    int BULLET_CAPACITY_MAX = 0;
    int BULLET_CAPACITY_SINGLE_UPGRADE_VALUE = 0;
    int RELOAD_TIME_START = 0;
    int RELOAD_TIME_MIN = 0;
    int RELOAD_TIME_SINGLE_UPGRADE_VALUE = 0;
    int BUY_PRICE = 0;
    int UPGRADE_PRICE = 0;
};

// Same fields as HandGun, but UPGRADE_PRICE comes before BUY_PRICE. All are int, so a positional
// initialiser copied from one struct to the other would swap the prices without a compile error.
struct MachineGun {
    int BULLET_SPEED_START = 0;
    int BULLET_SPEED_MAX = 0;
    int BULLET_SPEED_SINGLE_UPGRADE_VALUE = 0;
    int BULLET_CAPACITY_START = 0;
    int BULLET_CAPACITY_MAX = 0;
    int BULLET_CAPACITY_SINGLE_UPGRADE_VALUE = 0;
    int RELOAD_TIME_START = 0;
    int RELOAD_TIME_MIN = 0;
    int RELOAD_TIME_SINGLE_UPGRADE_VALUE = 0;
    int UPGRADE_PRICE = 0;
    int BUY_PRICE = 0;
};

// BULLET_SPEED is a single value here; range, capacity and reload time each have a start, a limit
// and a step.
struct ShotGun {
    int BULLET_SPEED = 0;
    int BULLET_RANGE_START = 0;
    int BULLET_RANGE_MAX = 0;
    int BULLET_RANGE_SINGLE_UPGRADE_VALUE = 0;
    int BULLET_CAPACITY_START = 0;
    int BULLET_CAPACITY_MAX = 0;
    int BULLET_CAPACITY_SINGLE_UPGRADE_VALUE = 0;
    int RELOAD_TIME_START = 0;
    int RELOAD_TIME_MIN = 0;
    int RELOAD_TIME_SINGLE_UPGRADE_VALUE = 0;
    int UPGRADE_PRICE = 0;
    int BUY_PRICE = 0;
};

// Has an impact radius in place of the shotgun's range, and a DAMAGE value that the other three
// guns lack.
struct GaussGun {
    int BULLET_SPEED = 0;
    int BULLET_IMPACT_RADIUS_START = 0;
    int BULLET_IMPACT_RADIUS_MAX = 0;
    int BULLET_IMPACT_RADIUS_SINGLE_UPGRADE_VALUE = 0;
    int BULLET_CAPACITY_START = 0;
    int BULLET_CAPACITY_MAX = 0;
    int BULLET_CAPACITY_SINGLE_UPGRADE_VALUE = 0;
    int RELOAD_TIME_START = 0;
    int RELOAD_TIME_MIN = 0;
    int RELOAD_TIME_SINGLE_UPGRADE_VALUE = 0;
    int UPGRADE_PRICE = 0;
    int BUY_PRICE = 0;
    int DAMAGE = 0;
};

struct MissileRain {
    int MISSILE_COUNT_START = 0;
    int MISSILE_COUNT_MAX = 0;
    int MISSILE_COUNT_SINGLE_UPGRADE_VALUE = 0;
    int RELOAD_TIME_START = 0;
    int RELOAD_TIME_MIN = 0;
    int RELOAD_TIME_SINGLE_UPGRADE_VALUE = 0;
    int UPGRADE_PRICE = 0;
    int BUY_PRICE = 0;
};

// The two times are bounded in opposite directions: EFFECT_TIME by a MAX, RELOAD_TIME by a MIN.
struct FreezeCircle {
    int EFFECT_TIME_START = 0;
    int EFFECT_TIME_MAX = 0;
    int EFFECT_TIME_SINGLE_UPGRADE_VALUE = 0;
    int RELOAD_TIME_START = 0;
    int RELOAD_TIME_MIN = 0;
    int RELOAD_TIME_SINGLE_UPGRADE_VALUE = 0;
    int UPGRADE_PRICE = 0;
    int BUY_PRICE = 0;
};

struct Grenade {
    int IMPACT_RADIUS = 0;  // x100
    int EXPLOSION_TIME = 0;
    int BUY_PRICE = 0;
    int DAMAGE = 0;
};

struct Mine {
    int BUY_PRICE = 0;
    int DAMAGE = 0;
};

// The whole document: one array per entry kind.
struct RootObject {
    // The element types are qualified because members such as Hero and Mine share their type's
    // name; unqualified, the name would change meaning inside the class, which C++ does not allow.
    std::vector<GameData::Version> Version;
    std::vector<GameData::Country> Countries;
    std::vector<GameData::Hero> Hero;
    std::vector<GameData::HandGun> HandGun;
    std::vector<GameData::MachineGun> MachineGun;
    std::vector<GameData::ShotGun> ShotGun;
    std::vector<GameData::GaussGun> GaussGun;
    std::vector<GameData::MissileRain> MissileRain;
    std::vector<GameData::Grenade> Grenade;
    std::vector<GameData::FreezeCircle> FreezeCircle;
    std::vector<GameData::Mine> Mine;
};

}  // namespace GameData
