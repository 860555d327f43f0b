#pragma once
// Range checks of the stored records, one field at a time. A field outside
// what the balance data and the enumerations allow is set to the nearest
// valid value and the change is noted (for the log); the rest of the record
// stays as it was. Runs at start-up on every stored record before it is
// reconciled with the balance data, so that no reconciliation ever works on
// a value that could overflow.
#include <string>
#include <vector>

#include "data/BalanceData.h"
#include "data/PlayerRecords.h"
#include "data/WeaponUpgradeRecords.h"

namespace GameData {

// What a repair changed, one line per field ("GOLD was -5, now 0").
using RepairNotes = std::vector<std::string>;

class RecordRepair {
public:
    // The defaults a stored profile falls back on.
    struct ProfileDefaults {
        int seasonYear = 2022;
        int lastCountryReadyIndex = 0;
    };

    // VERSION is judged by the caller (a corrupt one is not an old one).
    static void Profile(DefaultData& record, const ProfileDefaults& defaults, RepairNotes& notes);
    static void Countries(CountriesData& record, RepairNotes& notes);
    // flagCount: how many countries a home flag can name.
    static void Hero(HeroData& record, const GameData::Hero& entry, int flagCount, RepairNotes& notes);
    static void Weapon(HandGunUpgradeData& record, const HandGun& entry, RepairNotes& notes);
    static void Weapon(MachineGunUpgradeData& record, const MachineGun& entry, RepairNotes& notes);
    static void Weapon(ShotGunUpgradeData& record, const ShotGun& entry, RepairNotes& notes);
    static void Weapon(GaussGunUpgradeData& record, const GaussGun& entry, RepairNotes& notes);
    static void Weapon(MissileRainUpgradeData& record, const MissileRain& entry, RepairNotes& notes);
    static void Weapon(FreezeCircleUpgradeData& record, const FreezeCircle& entry, RepairNotes& notes);

    // Holds the value within [low, high], noting a change.
    static void Clamp(const char* field, int& value, int low, int high, RepairNotes& notes);
};

}  // namespace GameData
