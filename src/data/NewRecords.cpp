/*
 * Builds the records of a new player from the balance data, the constants and the arguments passed
 * in. The hero and weapon records start each quantity at its START value with level 0 and copy the
 * limits, steps and prices, so later upgrades can work from the record alone. The weapon overloads
 * share one template that pairs the quantities of balance entry and record by position. Nothing is
 * saved here; the finished record is returned to the caller.
 */
#include "data/NewRecords.h"

#include <cstdio>
#include <ctime>
#include <exception>
#include <random>

#include "data/UpgradeQuantities.h"
#include "foundation/EnumTraits.h"
#include "foundation/GameConstants.h"
#include "foundation/OnlineConstants.h"

namespace GameData {

namespace {

using namespace Constants;

// Copies the balance entry's quantities into the record, each at its start.
template <class R, class E>
R NewWeaponRecord(const E& entry) {
    R record{};
    // These entries point into the record, so the writes in the loop below change the record
    // itself.
    std::vector<RecordQuantity> target = UpgradeQuantities(record);
    std::vector<StaticQuantity> source = UpgradeQuantities(entry);
    // Quantities are matched by position, not by name: both UpgradeQuantities overloads must list
    // them in the same order. If the lists differ in length, the surplus is left at its initial
    // value.
    for (size_t k = 0; k < target.size() && k < source.size(); ++k) {
        *target[k].start = source[k].start;
        *target[k].limit = source[k].limit;
        *target[k].step = source[k].step;
        *target[k].current = source[k].start;
    }
    record.UPGRADE_PRICE = entry.UPGRADE_PRICE;
    record.BUY_PRICE = entry.BUY_PRICE;
    // Compiled only for records that have the field, such as the shot gun's and gauss gun's
    // BULLET_SPEED, which has no start, limit or step. DAMAGE below works the same way.
    if constexpr (requires { record.BULLET_SPEED; }) record.BULLET_SPEED = entry.BULLET_SPEED;
    if constexpr (requires { record.DAMAGE; }) record.DAMAGE = entry.DAMAGE;
    // Counted from the balance entry's quantities, so the total follows the document and is not a
    // number entered there by hand.
    record.TOTAL_UPGRADE_COUNT = TotalUpgradeCount(source);
    record.UPGRADE_LEVEL = 0;
    return record;
}

// Hero names are shown online, so two devices must not draw the same one: the
// number comes from the system's entropy, not from the game's seeded generator
// (which every fresh install starts alike, and which battles replay from).
int RandomNameNumber() {
    try {
        std::random_device entropy;
        // Both bounds are included, which gives a million numbers, none longer than the six digits
        // HeroName pads to.
        std::uniform_int_distribution<int> number(0, 999999);
        return number(entropy);
    } catch (const std::exception&) {
        // Reading the system's entropy can throw. The clock then supplies the number: the cast to
        // an unsigned type comes before the remainder, so the result stays within 0 to 999999.
        return static_cast<int>(std::random_device::result_type(std::time(nullptr)) % 1000000u);
    }
}

}  // namespace

std::string SeasonName(int seasonYear) {
    return "SEASON " + std::to_string(seasonYear);
}

std::string HeroName(int number) {
    char text[32];
    // Shorter numbers are padded, 42 giving HERO_000042; a longer one would be printed in full,
    // not cut.
    std::snprintf(text, sizeof text, "HERO_%06d", number);
    return text;
}

// Spells out the starting values because several differ from the struct's initial ones:
// TOTAL_WAR_COUNT starts at 0 instead of -1, for example, and the control type is the fixed
// joystick instead of the dynamic one.
DefaultData NewDefaultData(int version, int seasonYear, int lastCountryReadyIndex) {
    DefaultData d;
    d.VERSION = version;
    d.IS_SOUND_ON = true;
    d.IS_MUSIC_ON = true;
    d.IS_MENU_HOME_FIRST_OPEN = true;
    d.IS_TUTORIAL_COMPLETED = false;
    d.IS_RATE_US_COMPLETE = false;
    d.IS_GAME_WEAPON_SWITCH_HELP_SCREEN_SHOWED = false;
    d.IS_GAME_STATUS_BAR_HELP_SCREEN_SHOWED = false;
    d.IS_MENU_HOME_BUTTONS_HELP_SHOWED = false;
    d.IS_FIRST_BATTLE_COMPLETED = false;
    d.RATE_US_SCREEN_SHOW_COUNTRY_INDEX = GameConstants::RATE_US_SHOW_COUNTRY_INDEX[0];
    d.CONTROL_TYPE = ControlTypes::JOYSTICK_FIXED;
    d.QUALITY = Qualities::MEDIUM;
    d.GAME_SEASON = SeasonName(seasonYear);
    d.TOTAL_WAR_COUNT = 0;
    // Difficulty and advert interval are copied from RemoteConstants at this moment; a later
    // change there does not reach this record by itself.
    d.GAME_DIFFICULTY = RemoteConstants::GAME_DIFFICULTY;
    d.INTERSTITIAL_ADS_DURATION = RemoteConstants::INTERSTITIAL_ADS_DURATION;
    d.LAST_COUNTRY_READY_INDEX = lastCountryReadyIndex;
    return d;
}

HeroData NewHeroData(const Hero& s) {
    HeroData h;
    // Drawn anew on every call, so a hero record rebuilt after a reset also gets another name.
    h.HERO_NAME = HeroName(RandomNameNumber());
    // The record holds one more than the balance entry: an entry of 99 gives 100, the index of the
    // first battle.
    h.CURRENT_COUNTRY_INDEX = s.CURRENT_COUNTRY_INDEX + 1;

    h.LIFE_START = s.LIFE_START;
    h.LIFE_MAX = s.LIFE_MAX;
    h.LIFE_SINGLE_UPGRADE_VALUE = s.LIFE_SINGLE_UPGRADE_VALUE;
    h.LIFE_UPGRADE_PRICE = s.LIFE_UPGRADE_PRICE;
    h.LIFE_CURRENT = s.LIFE_START;
    h.LIFE_UPGRADE_LEVEL = 0;

    h.SPEED_START = s.SPEED_START;
    h.SPEED_MAX = s.SPEED_MAX;
    h.SPEED_SINGLE_UPGRADE_VALUE = s.SPEED_SINGLE_UPGRADE_VALUE;
    h.SPEED_UPGRADE_PRICE = s.SPEED_UPGRADE_PRICE;
    h.SPEED_CURRENT = s.SPEED_START;
    h.SPEED_UPGRADE_LEVEL = 0;

    h.GRENADE_CAPACITY_START = s.GRENADE_CAPACITY_START;
    h.GRENADE_CAPACITY_MAX = s.GRENADE_CAPACITY_MAX;
    h.GRENADE_CAPACITY_SINGLE_UPGRADE_VALUE = s.GRENADE_CAPACITY_SINGLE_UPGRADE_VALUE;
    h.GRENADE_UPGRADE_PRICE = s.GRENADE_UPGRADE_PRICE;
    h.GRENADE_CAPACITY_CURRENT = s.GRENADE_CAPACITY_START;
    h.GRENADE_UPGRADE_LEVEL = 0;

    h.MINE_CAPACITY_START = s.MINE_CAPACITY_START;
    h.MINE_CAPACITY_MAX = s.MINE_CAPACITY_MAX;
    h.MINE_CAPACITY_SINGLE_UPGRADE_VALUE = s.MINE_CAPACITY_SINGLE_UPGRADE_VALUE;
    h.MINE_UPGRADE_PRICE = s.MINE_UPGRADE_PRICE;
    h.MINE_CAPACITY_CURRENT = s.MINE_CAPACITY_START;
    h.MINE_UPGRADE_LEVEL = 0;

    h.WEAPON_SLOT_OPENED_MAX = s.WEAPON_SLOT_OPENED_MAX;
    h.WEAPON_SLOT_UPGRADE_PRICE = s.WEAPON_SLOT_UPGRADE_PRICE;
    h.UNLOCK_SKIN_PRICE = s.UNLOCK_SKIN_PRICE;

    // -1 matches no country, so the home country starts out unchosen.
    h.PLAYER_FLAG_INDEX = -1;
    h.GOLD = 0;
    h.IS_HAND_GUN_OPEN = true;

    // The list gets its full length at once, with locked slots held as NONE; opening a slot later
    // only raises WEAPON_SLOT_LEVEL. Without the clamp, a negative maximum would become a huge
    // size.
    h.WEAPON_SLOT_GUNS.assign(static_cast<size_t>(std::max(0, s.WEAPON_SLOT_OPENED_MAX)),
                              WeaponTypesHero::NONE);
    // A maximum of 0 gives an empty list, which has no slot 0 to fill.
    if (!h.WEAPON_SLOT_GUNS.empty()) h.WEAPON_SLOT_GUNS[0] = WeaponTypesHero::HAND_GUN;
    h.WEAPON_SLOT_LEVEL = 1;

    h.SKIN = SKINS::BLUE;
    // One entry per skin, so any skin's index is valid. The skin being worn must be an opened one,
    // hence BLUE is opened here.
    h.IS_SKIN_OPENED.assign(EnumCount<SKINS>, false);
    h.IS_SKIN_OPENED[EnumIndex(SKINS::BLUE)] = true;
    return h;
}

CountriesData NewCountriesData() {
    const auto targets = static_cast<size_t>(GameConstants::TOTAL_TARGET_COUNTRY);
    CountriesData c;
    c.COUNTRY_STATUSES.assign(targets, CountryStatus::LOCKED);
    // The campaign runs from the highest index down, so the last entry is the first target: with
    // 100 targets that is index 99. The list must not be empty here.
    c.COUNTRY_STATUSES.back() = CountryStatus::CURRENT;
    // -1 stands for a country that has not been conquered.
    c.CONQUERED_TIMES.assign(targets, -1);
    return c;
}

// The argument's type picks the overload, which names the record type for the template. A further
// weapon needs such an overload plus UpgradeQuantities for both its entry and its record.
HandGunUpgradeData NewUpgradeData(const HandGun& entry) {
    return NewWeaponRecord<HandGunUpgradeData>(entry);
}
MachineGunUpgradeData NewUpgradeData(const MachineGun& entry) {
    return NewWeaponRecord<MachineGunUpgradeData>(entry);
}
ShotGunUpgradeData NewUpgradeData(const ShotGun& entry) {
    return NewWeaponRecord<ShotGunUpgradeData>(entry);
}
GaussGunUpgradeData NewUpgradeData(const GaussGun& entry) {
    return NewWeaponRecord<GaussGunUpgradeData>(entry);
}
MissileRainUpgradeData NewUpgradeData(const MissileRain& entry) {
    return NewWeaponRecord<MissileRainUpgradeData>(entry);
}
FreezeCircleUpgradeData NewUpgradeData(const FreezeCircle& entry) {
    return NewWeaponRecord<FreezeCircleUpgradeData>(entry);
}

}  // namespace GameData
