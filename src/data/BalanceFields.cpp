/*
 * Maps the balance structs to JSON through one table per struct. Each row pairs a document key
 * with a pointer to the member that holds its value, and BalanceFields<T>() hands the table out as
 * a span, so generic code can walk the fields of any entry kind. RootObjectToJson covers the whole
 * document: for each array of the root it calls ArrayOf, which converts the entries one by one
 * with BalanceEntryToJson. A member without a row is unknown to the tables, so a change to a
 * struct in BalanceData.h needs a matching change here.
 */
#include "data/BalanceFields.h"

#include <array>

namespace GameData {

namespace {

// A row has places for three member pointers, and only the one that matches its kind is set. Code
// that reads a row must therefore look at the kind first; the other two are null.
template <class T>
constexpr BalanceField<T> Int(std::string_view name, int T::*member) {
    return {name, BalanceField<T>::Kind::INT, member, nullptr, nullptr};
}
// The pointer type checks the row: a float member given to KV_INT, or an int member given to
// KV_FLOAT, does not compile, so a changed member type shows up in the table.
template <class T>
constexpr BalanceField<T> Float(std::string_view name, float T::*member) {
    return {name, BalanceField<T>::Kind::FLOAT, nullptr, member, nullptr};
}
// Called directly for Country::NAME, the one string member, so there is no macro for it.
template <class T>
constexpr BalanceField<T> String(std::string_view name, std::string T::*member) {
    return {name, BalanceField<T>::Kind::STRING, nullptr, nullptr, member};
}

// Spelled once per field: the document name is the member's name.
#define KV_INT(T, F) Int<T>(#F, &T::F)
// For example, KV_FLOAT(Country, SNIPER_GUN_BULLET_SPEED) yields the key "SNIPER_GUN_BULLET_SPEED"
// and the pointer &Country::SNIPER_GUN_BULLET_SPEED, so key and member cannot drift apart.
#define KV_FLOAT(T, F) Float<T>(#F, &T::F)

// std::array deduces its element type and length from the rows, so there is no count to keep up to
// date. The rows must all have one type, so a row of another struct in the same table does not
// compile.
const std::array VERSION_FIELDS = {KV_INT(Version, VERSION_NO)};

// The rows follow the member order of Country. A missing or doubled row still compiles, so compare
// the table with the struct whenever a field is added.
const std::array COUNTRY_FIELDS = {
    KV_INT(Country, RANK),
    String<Country>("NAME", &Country::NAME),
    KV_INT(Country, WEATHER),
    KV_INT(Country, DAY_TIME),
    KV_INT(Country, GROUND_TYPE),
    KV_INT(Country, OBSTACLE_COUNT),
    KV_INT(Country, GOLD),
    KV_INT(Country, ROOKIE),
    KV_INT(Country, NORMAL),
    KV_INT(Country, FREEZER),
    KV_INT(Country, LOCKER),
    KV_INT(Country, FLASHBANG),
    KV_INT(Country, EXPERT),
    KV_INT(Country, SMOKER),
    KV_INT(Country, EXPERT_HEAL),
    KV_INT(Country, SNIPER),
    KV_INT(Country, GHOST),
    KV_INT(Country, BOSS),
    KV_INT(Country, SINGLE_SHOT_MULTI_SHOT_PERCENT),
    KV_INT(Country, GRENADE_SOLDIER),
    KV_INT(Country, SMOKER_BOMB),
    KV_INT(Country, BONUS_FREEZE_ALL),
    KV_INT(Country, BONUS_FAST_WALK),
    KV_INT(Country, BONUS_STRONG_BULLET),
    KV_INT(Country, BONUS_SHIELD),
    KV_INT(Country, BONUS_GHOST_EYE),
    KV_INT(Country, BONUS_GOLD),
    KV_INT(Country, ROOKIE_SPEED),
    KV_INT(Country, NORMAL_SPEED),
    KV_INT(Country, FREEZER_SPEED),
    KV_INT(Country, LOCKER_SPEED),
    KV_INT(Country, FLASHBANG_SPEED),
    KV_INT(Country, EXPERT_SPEED),
    KV_INT(Country, SMOKER_SPEED),
    KV_INT(Country, EXPERT_HEAL_SPEED),
    KV_INT(Country, SNIPER_SPEED),
    KV_INT(Country, GHOST_SPEED),
    KV_INT(Country, BOSS_SPEED),
    KV_INT(Country, HAND_GUN_BULLET),
    KV_INT(Country, MACHINE_GUN_BULLET),
    KV_INT(Country, SNIPER_BULLET),
    KV_FLOAT(Country, HAND_GUN_BULLET_SPEED),
    KV_FLOAT(Country, MACHINE_GUN_BULLET_SPEED),
    KV_FLOAT(Country, SNIPER_GUN_BULLET_SPEED),
    KV_FLOAT(Country, FREEZE_GUN_BULLET_SPEED),
    KV_FLOAT(Country, LOCKER_GUN_BULLET_SPEED),
    KV_FLOAT(Country, FLASHBAG_GUN_BULLET_SPEED),
    KV_INT(Country, REMEMBER_TIME),
    KV_INT(Country, SNIPER_REMEMBER_TIME),
    KV_INT(Country, TOTAL_SOLDIER),
};

const std::array HERO_FIELDS = {
    KV_INT(Hero, CURRENT_COUNTRY_INDEX),
    KV_INT(Hero, LIFE_START),
    KV_INT(Hero, LIFE_MAX),
    KV_INT(Hero, LIFE_SINGLE_UPGRADE_VALUE),
    KV_INT(Hero, LIFE_UPGRADE_PRICE),
    KV_INT(Hero, SPEED_START),
    KV_INT(Hero, SPEED_MAX),
    KV_INT(Hero, SPEED_SINGLE_UPGRADE_VALUE),
    KV_INT(Hero, SPEED_UPGRADE_PRICE),
    KV_INT(Hero, WEAPON_SLOT_OPENED_MAX),
    KV_INT(Hero, WEAPON_SLOT_UPGRADE_PRICE),
    KV_INT(Hero, GRENADE_CAPACITY_START),
    KV_INT(Hero, GRENADE_CAPACITY_MAX),
    KV_INT(Hero, GRENADE_CAPACITY_SINGLE_UPGRADE_VALUE),
    KV_INT(Hero, GRENADE_UPGRADE_PRICE),
    KV_INT(Hero, MINE_CAPACITY_START),
    KV_INT(Hero, MINE_CAPACITY_MAX),
    KV_INT(Hero, MINE_CAPACITY_SINGLE_UPGRADE_VALUE),
    KV_INT(Hero, MINE_UPGRADE_PRICE),
    KV_INT(Hero, UNLOCK_SKIN_PRICE),
};

const std::array HAND_GUN_FIELDS = {
    KV_INT(HandGun, BULLET_SPEED_START),
    KV_INT(HandGun, BULLET_SPEED_MAX),
    KV_INT(HandGun, BULLET_SPEED_SINGLE_UPGRADE_VALUE),
    KV_INT(HandGun, BULLET_CAPACITY_START),
    KV_INT(HandGun, BULLET_CAPACITY_MAX),
    KV_INT(HandGun, BULLET_CAPACITY_SINGLE_UPGRADE_VALUE),
    KV_INT(HandGun, RELOAD_TIME_START),
    KV_INT(HandGun, RELOAD_TIME_MIN),
    KV_INT(HandGun, RELOAD_TIME_SINGLE_UPGRADE_VALUE),
    KV_INT(HandGun, BUY_PRICE),
    KV_INT(HandGun, UPGRADE_PRICE),
};

// The price rows come in the opposite order to HAND_GUN_FIELDS, as in the two structs. Each row
// carries its own pointer, so row order has no effect on which member it reads.
const std::array MACHINE_GUN_FIELDS = {
    KV_INT(MachineGun, BULLET_SPEED_START),
    KV_INT(MachineGun, BULLET_SPEED_MAX),
    KV_INT(MachineGun, BULLET_SPEED_SINGLE_UPGRADE_VALUE),
    KV_INT(MachineGun, BULLET_CAPACITY_START),
    KV_INT(MachineGun, BULLET_CAPACITY_MAX),
    KV_INT(MachineGun, BULLET_CAPACITY_SINGLE_UPGRADE_VALUE),
    KV_INT(MachineGun, RELOAD_TIME_START),
    KV_INT(MachineGun, RELOAD_TIME_MIN),
    KV_INT(MachineGun, RELOAD_TIME_SINGLE_UPGRADE_VALUE),
    KV_INT(MachineGun, UPGRADE_PRICE),
    KV_INT(MachineGun, BUY_PRICE),
};

const std::array SHOT_GUN_FIELDS = {
    KV_INT(ShotGun, BULLET_SPEED),
    KV_INT(ShotGun, BULLET_RANGE_START),
    KV_INT(ShotGun, BULLET_RANGE_MAX),
    KV_INT(ShotGun, BULLET_RANGE_SINGLE_UPGRADE_VALUE),
    KV_INT(ShotGun, BULLET_CAPACITY_START),
    KV_INT(ShotGun, BULLET_CAPACITY_MAX),
    KV_INT(ShotGun, BULLET_CAPACITY_SINGLE_UPGRADE_VALUE),
    KV_INT(ShotGun, RELOAD_TIME_START),
    KV_INT(ShotGun, RELOAD_TIME_MIN),
    KV_INT(ShotGun, RELOAD_TIME_SINGLE_UPGRADE_VALUE),
    KV_INT(ShotGun, UPGRADE_PRICE),
    KV_INT(ShotGun, BUY_PRICE),
};

const std::array GAUSS_GUN_FIELDS = {
    KV_INT(GaussGun, BULLET_SPEED),
    KV_INT(GaussGun, BULLET_IMPACT_RADIUS_START),
    KV_INT(GaussGun, BULLET_IMPACT_RADIUS_MAX),
    KV_INT(GaussGun, BULLET_IMPACT_RADIUS_SINGLE_UPGRADE_VALUE),
    KV_INT(GaussGun, BULLET_CAPACITY_START),
    KV_INT(GaussGun, BULLET_CAPACITY_MAX),
    KV_INT(GaussGun, BULLET_CAPACITY_SINGLE_UPGRADE_VALUE),
    KV_INT(GaussGun, RELOAD_TIME_START),
    KV_INT(GaussGun, RELOAD_TIME_MIN),
    KV_INT(GaussGun, RELOAD_TIME_SINGLE_UPGRADE_VALUE),
    KV_INT(GaussGun, UPGRADE_PRICE),
    KV_INT(GaussGun, BUY_PRICE),
    KV_INT(GaussGun, DAMAGE),
};

const std::array MISSILE_RAIN_FIELDS = {
    KV_INT(MissileRain, MISSILE_COUNT_START),
    KV_INT(MissileRain, MISSILE_COUNT_MAX),
    KV_INT(MissileRain, MISSILE_COUNT_SINGLE_UPGRADE_VALUE),
    KV_INT(MissileRain, RELOAD_TIME_START),
    KV_INT(MissileRain, RELOAD_TIME_MIN),
    KV_INT(MissileRain, RELOAD_TIME_SINGLE_UPGRADE_VALUE),
    KV_INT(MissileRain, UPGRADE_PRICE),
    KV_INT(MissileRain, BUY_PRICE),
};

// The order of the tables is free: RootObjectToJson decides the order of the arrays and writes
// Grenade before FreezeCircle.
const std::array FREEZE_CIRCLE_FIELDS = {
    KV_INT(FreezeCircle, EFFECT_TIME_START),
    KV_INT(FreezeCircle, EFFECT_TIME_MAX),
    KV_INT(FreezeCircle, EFFECT_TIME_SINGLE_UPGRADE_VALUE),
    KV_INT(FreezeCircle, RELOAD_TIME_START),
    KV_INT(FreezeCircle, RELOAD_TIME_MIN),
    KV_INT(FreezeCircle, RELOAD_TIME_SINGLE_UPGRADE_VALUE),
    KV_INT(FreezeCircle, UPGRADE_PRICE),
    KV_INT(FreezeCircle, BUY_PRICE),
};

const std::array GRENADE_FIELDS = {
    KV_INT(Grenade, IMPACT_RADIUS),
    KV_INT(Grenade, EXPLOSION_TIME),
    KV_INT(Grenade, BUY_PRICE),
    KV_INT(Grenade, DAMAGE),
};

const std::array MINE_FIELDS = {
    KV_INT(Mine, BUY_PRICE),
    KV_INT(Mine, DAMAGE),
};

#undef KV_INT
#undef KV_FLOAT

// Starts from an explicit empty array, so a kind without entries is written as [] and not as null,
// which a default ordered_json would be. Entries keep their vector order, which matters for
// Countries, where the position is the country's index.
template <class T>
nlohmann::ordered_json ArrayOf(const std::vector<T>& entries) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const T& entry : entries)
        out.push_back(BalanceEntryToJson(entry));
    return out;
}

}  // namespace

// The tables have internal linkage, so other source files reach them through these
// specialisations. The span points at the static array and copies nothing, so it stays valid after
// the call.
template <>
std::span<const BalanceField<Version>> BalanceFields<Version>() {
    return VERSION_FIELDS;
}
template <>
std::span<const BalanceField<Country>> BalanceFields<Country>() {
    return COUNTRY_FIELDS;
}
template <>
std::span<const BalanceField<Hero>> BalanceFields<Hero>() {
    return HERO_FIELDS;
}
template <>
std::span<const BalanceField<HandGun>> BalanceFields<HandGun>() {
    return HAND_GUN_FIELDS;
}
template <>
std::span<const BalanceField<MachineGun>> BalanceFields<MachineGun>() {
    return MACHINE_GUN_FIELDS;
}
template <>
std::span<const BalanceField<ShotGun>> BalanceFields<ShotGun>() {
    return SHOT_GUN_FIELDS;
}
template <>
std::span<const BalanceField<GaussGun>> BalanceFields<GaussGun>() {
    return GAUSS_GUN_FIELDS;
}
template <>
std::span<const BalanceField<MissileRain>> BalanceFields<MissileRain>() {
    return MISSILE_RAIN_FIELDS;
}
template <>
std::span<const BalanceField<Grenade>> BalanceFields<Grenade>() {
    return GRENADE_FIELDS;
}
template <>
std::span<const BalanceField<FreezeCircle>> BalanceFields<FreezeCircle>() {
    return FREEZE_CIRCLE_FIELDS;
}
// A further entry kind needs its struct, a table, a specialisation like this one, a vector in
// RootObject and a line in RootObjectToJson.
template <>
std::span<const BalanceField<Mine>> BalanceFields<Mine>() {
    return MINE_FIELDS;
}

// ordered_json keeps keys in insertion order, so the arrays appear in the order of the lines
// below; plain nlohmann::json would sort them by name.
nlohmann::ordered_json RootObjectToJson(const RootObject& root) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["Version"] = ArrayOf(root.Version);
    // The one key that differs from its entry type's name: Countries holds Country entries.
    out["Countries"] = ArrayOf(root.Countries);
    out["Hero"] = ArrayOf(root.Hero);
    out["HandGun"] = ArrayOf(root.HandGun);
    out["MachineGun"] = ArrayOf(root.MachineGun);
    out["ShotGun"] = ArrayOf(root.ShotGun);
    out["GaussGun"] = ArrayOf(root.GaussGun);
    out["MissileRain"] = ArrayOf(root.MissileRain);
    out["Grenade"] = ArrayOf(root.Grenade);
    out["FreezeCircle"] = ArrayOf(root.FreezeCircle);
    out["Mine"] = ArrayOf(root.Mine);
    return out;
}

}  // namespace GameData
