#pragma once
// Records as they are made on a first start, after a version change or a
// reset: from the balance data and the persistence settings.
#include <string>

#include "data/BalanceData.h"
#include "data/PlayerRecords.h"
#include "data/WeaponUpgradeRecords.h"

namespace GameData {

// "SEASON " followed by the year.
std::string SeasonName(int seasonYear);
// "HERO_" followed by six digits with leading zeros (4217 gives HERO_004217).
std::string HeroName(int number);

DefaultData NewDefaultData(int version, int seasonYear, int lastCountryReadyIndex);
// The hero record from the balance entry, with a new random name.
HeroData NewHeroData(const Hero& hero);
// Every country LOCKED but the first target (index 99) CURRENT; no conquest times.
CountriesData NewCountriesData();

HandGunUpgradeData NewUpgradeData(const HandGun& entry);
MachineGunUpgradeData NewUpgradeData(const MachineGun& entry);
ShotGunUpgradeData NewUpgradeData(const ShotGun& entry);
GaussGunUpgradeData NewUpgradeData(const GaussGun& entry);
MissileRainUpgradeData NewUpgradeData(const MissileRain& entry);
FreezeCircleUpgradeData NewUpgradeData(const FreezeCircle& entry);

}  // namespace GameData
