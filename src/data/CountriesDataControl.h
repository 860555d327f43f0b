#pragma once
// Everything about countries: the three name lists, the campaign state of the
// 100 target countries and its rules, each country's battle parameters from
// the balance data, and who holds which country in the online world arena
// (with the home country that leads).
//
// Two numberings: the power index 0..99 (campaign order, 0 the strongest,
// played from 99 down to 0) and the alphabetical index over every country of
// the balance document (home flags, the holders' home countries online).
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/BalanceData.h"
#include "data/PlayerRecords.h"
#include "foundation/EnumTraits.h"
#include "foundation/Enums.h"
#include "foundation/GameConstants.h"
#include "foundation/Singleton.h"

namespace GameData {

// One entry of the season node online: its key (the country's name) and its JSON text.
struct OnlineEntry {
    std::string key;
    std::string json;
};

class CountriesDataControl : public Singleton<CountriesDataControl> {
public:
    float I2F = Constants::GameConstants::I2F;
    // Every country of the document, sorted by name (byte order).
    std::vector<std::string> ALPHABETICAL;
    // The first 100 countries of the document, in document order.
    std::vector<std::string> BY_POWER;
    // The others, in document order.
    std::vector<std::string> POWER_OFF;
    int AllCountryCount = 0;

    CountriesData COUNTRIES_DATA;
    // The conqueror list as last stored in the preferences.
    std::vector<ConqueredData> CONQUERED_DATA_SAVED;
    // The conqueror list as last read online, one entry per country entry there.
    std::vector<ConqueredData> CONQUERED_DATA_ONLINE;
    // Home country name -> countries its heroes hold online, in the order first counted.
    std::vector<std::pair<std::string, int>> ConqueredCountriesCountsOnline;
    // The same, largest first (equal counts keep their first-counted order).
    std::vector<std::pair<std::string, int>> ConqueredCountriesCountsOnlineSorted;
    // Held country (its entry key) -> the holder's home country name.
    std::map<std::string, std::string> ConqueredCountriesByConquerorOnline;
    std::string LeaderCountryOnline;
    int LeaderCountryIndexOnline = -1;
    int LeaderCountryConqueredCount = 0;

    // The record's arrays, indexed by power index.
    std::vector<Constants::CountryStatus>& CountryStatuses() { return COUNTRIES_DATA.COUNTRY_STATUSES; }
    std::vector<int>& ConqueredTimes() { return COUNTRIES_DATA.CONQUERED_TIMES; }

    // Builds the name lists from the document's countries, loads the record
    // and the stored conqueror list.
    void LoadData(const std::vector<Country>& countries);
    void LoadCountriesList(const std::vector<Country>& countries);
    void SaveCountriesData();

    Constants::CountryStatus GetCountryStatus(int index) const;
    // Stores the status and, unless time is -1, the best (smallest) conquest time; writes at once.
    void SetCountryStatus(int index, Constants::CountryStatus status, int time = -1);

    // Campaign progress after a won war for power index s lasting t whole
    // seconds: the gold (the country's plus the bonus gold) goes to the hero;
    // an UNCONQUERED or CONQUERED country becomes CONQUERED; the CURRENT one
    // becomes CONQUERED and the next lower country not yet conquered becomes
    // CURRENT (and the hero's current country); a LOCKED one does not change.
    void WarWon(int s, int t, int bonusGold);
    // The first battle won: its gold, country 99 becomes the hero's current
    // country and the profile marks the first battle won.
    void FirstBattleWon();
    // A rewarded advertisement unlocked the locked country out of turn.
    void UnlockCountry(int index);

    // The balance entry of a target country.
    const Country& GetCountryData(int index) const;
    // Name by index (empty when out of range) and index by name (-1 when absent).
    std::string GetCountryNameFromIndex(int index, bool isAlphabetical) const;
    int GetCountryIndexFromName(const std::string& name, bool isAlphabetical) const;

    // Soldiers per kind, indexed by EnemyTypes (the developer enemy count replaces ROOKIE).
    Constants::EnumArray<Constants::EnemyTypes, int> GetSoldierCountList(int index) const;
    int GetTotalEnemyCount(int index) const;
    float GetCurrentEnemyMoveSpeed(Constants::EnemyTypes kind, int index) const;
    float GetCurrentRememberTime(Constants::EnemyTypes kind, int index) const;
    // A sniper's, a burst-firing soldier's or a single-shot soldier's magazine.
    int GetBulletCapacity(Constants::EnemyTypes kind, bool isMultishot, int index) const;
    int GetSingleShotPercent(int index) const;
    float GetCurrentBulletSpeed(int index, Constants::BulletTypes type) const;
    int GetBonus(int index, Constants::BonusTypes type) const;
    int GetGrenadeSoldierCount(int index) const;
    int GetSmokeBombCount(int index) const;
    Constants::GroundTypes GetGroundType(int index) const;
    Constants::WeatherTypes GetWeatherType(int index) const;
    int GetObstacleCount(int index) const;
    int GetCountryGolds(int index) const;

    // Rebuilds the online members from the season's entries, in delivered order,
    // then stores the list in the preferences and reloads CONQUERED_DATA_SAVED.
    void LoadConqueredDataOnline(const std::vector<OnlineEntry>& entries);
    void SetLeadershipList();
    // The first online entry of the country; null when there is none.
    const ConqueredData* GetConqueredDataOnline(int index) const;
    // The online entries held by this device, in list order.
    std::vector<ConqueredData> CheckHeroNameAtConqueredCountries() const;

private:
    void LoadConqueredDataSaved();
    bool IsTarget(int index) const;
};

}  // namespace GameData
