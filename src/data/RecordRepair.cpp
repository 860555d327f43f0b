#include "data/RecordRepair.h"

#include <algorithm>
#include <climits>

#include "data/NewRecords.h"
#include "data/UpgradeQuantities.h"
#include "foundation/EnumTraits.h"
#include "foundation/GameConstants.h"
#include "foundation/OnlineConstants.h"

namespace GameData {

using namespace Constants;

namespace {

constexpr int TARGETS = GameConstants::TOTAL_TARGET_COUNTRY;

void Set(const char* field, int& value, int repaired, RepairNotes& notes) {
    if (value == repaired) return;
    notes.push_back(std::string(field) + " was " + std::to_string(value) + ", now " + std::to_string(repaired));
    value = repaired;
}

// Upgrades from start to max by step, 0 when the step does not move towards max.
int Steps(int start, int max, int step) {
    if (step == 0) return 0;
    const long long count = (static_cast<long long>(max) - start) / step;
    return static_cast<int>(std::clamp<long long>(count, 0, INT_MAX));
}

// A value the balance data gives and the record only mirrors: a stored one
// that no table could hold takes the balance value.
void Mirror(const char* field, int& value, int balance, bool isSane, RepairNotes& notes) {
    if (!isSane) Set(field, value, balance, notes);
}

// One upgradable hero quantity: its table sane, its level and value within it.
void HeroGroup(const std::string& name, int& start, int& max, int& step, int& current, int& level,
               int balanceStart, int balanceMax, int balanceStep, RepairNotes& notes) {
    const std::string s = name + "_START", m = name + "_MAX", st = name + "_SINGLE_UPGRADE_VALUE",
                      c = name + "_CURRENT", l = name + "_UPGRADE_LEVEL";
    Mirror(s.c_str(), start, balanceStart, start >= 0, notes);
    Mirror(m.c_str(), max, balanceMax, max >= start, notes);
    Mirror(st.c_str(), step, balanceStep, step > 0, notes);
    RecordRepair::Clamp(c.c_str(), current, start, std::max(start, max), notes);
    RecordRepair::Clamp(l.c_str(), level, 0, Steps(start, max, step), notes);
}

template <class R, class E>
void WeaponRecord(R& record, const E& entry, RepairNotes& notes) {
    const std::vector<StaticQuantity> balance = UpgradeQuantities(entry);
    std::vector<RecordQuantity> stored = UpgradeQuantities(record);
    for (size_t k = 0; k < stored.size() && k < balance.size(); ++k) {
        RecordQuantity& q = stored[k];
        const StaticQuantity& b = balance[k];
        const std::string name(q.name);
        // A step that points away from the limit could never be bought: the balance's.
        Mirror((name + "_SINGLE_UPGRADE_VALUE").c_str(), *q.step, b.step,
               q.isShrinking ? *q.step < 0 : *q.step > 0, notes);
        const int low = std::min(*q.start, *q.limit);
        const int high = std::max(*q.start, *q.limit);
        RecordRepair::Clamp((name + "_CURRENT").c_str(), *q.current, low, high, notes);
    }
    Set("TOTAL_UPGRADE_COUNT", record.TOTAL_UPGRADE_COUNT, TotalUpgradeCount(balance), notes);
    RecordRepair::Clamp("UPGRADE_LEVEL", record.UPGRADE_LEVEL, 0, record.TOTAL_UPGRADE_COUNT, notes);
    Mirror("UPGRADE_PRICE", record.UPGRADE_PRICE, entry.UPGRADE_PRICE, record.UPGRADE_PRICE >= 0, notes);
    Mirror("BUY_PRICE", record.BUY_PRICE, entry.BUY_PRICE, record.BUY_PRICE >= 0, notes);
}

}  // namespace

void RecordRepair::Clamp(const char* field, int& value, int low, int high, RepairNotes& notes) {
    Set(field, value, std::clamp(value, low, std::max(low, high)), notes);
}

void RecordRepair::Profile(DefaultData& r, const ProfileDefaults& defaults, RepairNotes& notes) {
    // -1 is what an absent field reads as: the long-standing repairs, not damage.
    if (r.RATE_US_SCREEN_SHOW_COUNTRY_INDEX == -1)
        r.RATE_US_SCREEN_SHOW_COUNTRY_INDEX = GameConstants::RATE_US_SHOW_COUNTRY_INDEX[0];
    if (r.LAST_COUNTRY_READY_INDEX == -1) r.LAST_COUNTRY_READY_INDEX = defaults.lastCountryReadyIndex;
    if (r.GAME_SEASON.empty()) r.GAME_SEASON = SeasonName(defaults.seasonYear);
    if (r.INTERSTITIAL_ADS_DURATION == -1) r.INTERSTITIAL_ADS_DURATION = RemoteConstants::INTERSTITIAL_ADS_DURATION;
    if (r.TOTAL_WAR_COUNT == -1) r.TOTAL_WAR_COUNT = 0;

    Clamp("RATE_US_SCREEN_SHOW_COUNTRY_INDEX", r.RATE_US_SCREEN_SHOW_COUNTRY_INDEX, 0, TARGETS, notes);
    Clamp("LAST_COUNTRY_READY_INDEX", r.LAST_COUNTRY_READY_INDEX, 0, TARGETS, notes);
    Clamp("TOTAL_WAR_COUNT", r.TOTAL_WAR_COUNT, 0, INT_MAX, notes);
    if (r.INTERSTITIAL_ADS_DURATION < 0)
        Set("INTERSTITIAL_ADS_DURATION", r.INTERSTITIAL_ADS_DURATION, RemoteConstants::INTERSTITIAL_ADS_DURATION,
            notes);
}

void RecordRepair::Countries(CountriesData& r, RepairNotes& notes) {
    const auto targets = static_cast<size_t>(TARGETS);
    // Absent lists are the first-start case and are filled in by the caller.
    if (!r.COUNTRY_STATUSES.empty() && r.COUNTRY_STATUSES.size() != targets) {
        notes.push_back("COUNTRY_STATUSES had " + std::to_string(r.COUNTRY_STATUSES.size()) + " entries, now " +
                        std::to_string(targets));
        r.COUNTRY_STATUSES.resize(targets, CountryStatus::LOCKED);
    }
    if (!r.CONQUERED_TIMES.empty() && r.CONQUERED_TIMES.size() != targets) {
        notes.push_back("CONQUERED_TIMES had " + std::to_string(r.CONQUERED_TIMES.size()) + " entries, now " +
                        std::to_string(targets));
        r.CONQUERED_TIMES.resize(targets, -1);
    }
    for (size_t i = 0; i < r.CONQUERED_TIMES.size(); ++i) {
        const std::string field = "CONQUERED_TIMES[" + std::to_string(i) + "]";
        Clamp(field.c_str(), r.CONQUERED_TIMES[i], -1, INT_MAX, notes);
    }
}

void RecordRepair::Hero(HeroData& r, const GameData::Hero& e, int flagCount, RepairNotes& notes) {
    Clamp("CURRENT_COUNTRY_INDEX", r.CURRENT_COUNTRY_INDEX, 0, TARGETS, notes);
    HeroGroup("LIFE", r.LIFE_START, r.LIFE_MAX, r.LIFE_SINGLE_UPGRADE_VALUE, r.LIFE_CURRENT, r.LIFE_UPGRADE_LEVEL,
              e.LIFE_START, e.LIFE_MAX, e.LIFE_SINGLE_UPGRADE_VALUE, notes);
    HeroGroup("SPEED", r.SPEED_START, r.SPEED_MAX, r.SPEED_SINGLE_UPGRADE_VALUE, r.SPEED_CURRENT,
              r.SPEED_UPGRADE_LEVEL, e.SPEED_START, e.SPEED_MAX, e.SPEED_SINGLE_UPGRADE_VALUE, notes);
    // The capacity fields keep the names they have always been stored under.
    Mirror("GRENADE_CAPACITY_START", r.GRENADE_CAPACITY_START, e.GRENADE_CAPACITY_START,
           r.GRENADE_CAPACITY_START >= 0, notes);
    Mirror("GRENADE_CAPACITY_MAX", r.GRENADE_CAPACITY_MAX, e.GRENADE_CAPACITY_MAX,
           r.GRENADE_CAPACITY_MAX >= r.GRENADE_CAPACITY_START, notes);
    Mirror("GRENADE_CAPACITY_SINGLE_UPGRADE_VALUE", r.GRENADE_CAPACITY_SINGLE_UPGRADE_VALUE,
           e.GRENADE_CAPACITY_SINGLE_UPGRADE_VALUE, r.GRENADE_CAPACITY_SINGLE_UPGRADE_VALUE > 0, notes);
    Clamp("GRENADE_CAPACITY_CURRENT", r.GRENADE_CAPACITY_CURRENT, 0, std::max(0, r.GRENADE_CAPACITY_MAX), notes);
    Clamp("GRENADE_UPGRADE_LEVEL", r.GRENADE_UPGRADE_LEVEL, 0,
          Steps(r.GRENADE_CAPACITY_START, r.GRENADE_CAPACITY_MAX, r.GRENADE_CAPACITY_SINGLE_UPGRADE_VALUE), notes);
    Mirror("MINE_CAPACITY_START", r.MINE_CAPACITY_START, e.MINE_CAPACITY_START, r.MINE_CAPACITY_START >= 0, notes);
    Mirror("MINE_CAPACITY_MAX", r.MINE_CAPACITY_MAX, e.MINE_CAPACITY_MAX, r.MINE_CAPACITY_MAX >= r.MINE_CAPACITY_START,
           notes);
    Mirror("MINE_CAPACITY_SINGLE_UPGRADE_VALUE", r.MINE_CAPACITY_SINGLE_UPGRADE_VALUE,
           e.MINE_CAPACITY_SINGLE_UPGRADE_VALUE, r.MINE_CAPACITY_SINGLE_UPGRADE_VALUE > 0, notes);
    Clamp("MINE_CAPACITY_CURRENT", r.MINE_CAPACITY_CURRENT, 0, std::max(0, r.MINE_CAPACITY_MAX), notes);
    Clamp("MINE_UPGRADE_LEVEL", r.MINE_UPGRADE_LEVEL, 0,
          Steps(r.MINE_CAPACITY_START, r.MINE_CAPACITY_MAX, r.MINE_CAPACITY_SINGLE_UPGRADE_VALUE), notes);

    Mirror("LIFE_UPGRADE_PRICE", r.LIFE_UPGRADE_PRICE, e.LIFE_UPGRADE_PRICE, r.LIFE_UPGRADE_PRICE >= 0, notes);
    Mirror("SPEED_UPGRADE_PRICE", r.SPEED_UPGRADE_PRICE, e.SPEED_UPGRADE_PRICE, r.SPEED_UPGRADE_PRICE >= 0, notes);
    Mirror("GRENADE_UPGRADE_PRICE", r.GRENADE_UPGRADE_PRICE, e.GRENADE_UPGRADE_PRICE, r.GRENADE_UPGRADE_PRICE >= 0,
           notes);
    Mirror("MINE_UPGRADE_PRICE", r.MINE_UPGRADE_PRICE, e.MINE_UPGRADE_PRICE, r.MINE_UPGRADE_PRICE >= 0, notes);
    Mirror("WEAPON_SLOT_UPGRADE_PRICE", r.WEAPON_SLOT_UPGRADE_PRICE, e.WEAPON_SLOT_UPGRADE_PRICE,
           r.WEAPON_SLOT_UPGRADE_PRICE >= 0, notes);
    Mirror("UNLOCK_SKIN_PRICE", r.UNLOCK_SKIN_PRICE, e.UNLOCK_SKIN_PRICE, r.UNLOCK_SKIN_PRICE >= 0, notes);
    // The slot table is the balance's: a stored size beyond it would make a list that large.
    Mirror("WEAPON_SLOT_OPENED_MAX", r.WEAPON_SLOT_OPENED_MAX, e.WEAPON_SLOT_OPENED_MAX,
           r.WEAPON_SLOT_OPENED_MAX > 0 && r.WEAPON_SLOT_OPENED_MAX <= std::max(1, e.WEAPON_SLOT_OPENED_MAX), notes);
    Clamp("WEAPON_SLOT_LEVEL", r.WEAPON_SLOT_LEVEL, 1, r.WEAPON_SLOT_OPENED_MAX, notes);

    Clamp("GOLD", r.GOLD, 0, INT_MAX, notes);
    // A flag beyond the list names no country: the player chooses again.
    if (r.PLAYER_FLAG_INDEX < -1 || r.PLAYER_FLAG_INDEX >= flagCount) Set("PLAYER_FLAG_INDEX", r.PLAYER_FLAG_INDEX, -1, notes);

    const auto slots = static_cast<size_t>(std::max(0, r.WEAPON_SLOT_OPENED_MAX));
    if (r.WEAPON_SLOT_GUNS.size() != slots) {
        notes.push_back("WEAPON_SLOT_GUNS had " + std::to_string(r.WEAPON_SLOT_GUNS.size()) + " entries, now " +
                        std::to_string(slots));
        r.WEAPON_SLOT_GUNS.resize(slots, WeaponTypesHero::NONE);
    }
    if (r.IS_SKIN_OPENED.size() != EnumCount<SKINS>) {
        notes.push_back("IS_SKIN_OPENED had " + std::to_string(r.IS_SKIN_OPENED.size()) + " entries, now " +
                        std::to_string(EnumCount<SKINS>));
        r.IS_SKIN_OPENED.resize(EnumCount<SKINS>, false);
        r.IS_SKIN_OPENED[EnumIndex(SKINS::BLUE)] = true;
    }
}

void RecordRepair::Weapon(HandGunUpgradeData& r, const HandGun& e, RepairNotes& n) {
    WeaponRecord(r, e, n);
}
void RecordRepair::Weapon(MachineGunUpgradeData& r, const MachineGun& e, RepairNotes& n) {
    WeaponRecord(r, e, n);
}
void RecordRepair::Weapon(ShotGunUpgradeData& r, const ShotGun& e, RepairNotes& n) {
    WeaponRecord(r, e, n);
}
void RecordRepair::Weapon(GaussGunUpgradeData& r, const GaussGun& e, RepairNotes& n) {
    WeaponRecord(r, e, n);
}
void RecordRepair::Weapon(MissileRainUpgradeData& r, const MissileRain& e, RepairNotes& n) {
    WeaponRecord(r, e, n);
}
void RecordRepair::Weapon(FreezeCircleUpgradeData& r, const FreezeCircle& e, RepairNotes& n) {
    WeaponRecord(r, e, n);
}

}  // namespace GameData
