#pragma once
// Switches used while building and testing the game. All are off in a
// release: they come only from an optional file in the data folder,
// "developer_settings.json", a JSON object with the names below, e.g.
//   {"IsDisableOnline": true, "CurrentTestDate": {"isEnable": true, "Year": 2024, "Month": 2,
//    "Day": 29, "Hour": 12, "Min": 0}, "isTest": true, "gold": 5000, "weapons": ["HAND_GUN", "MACHINE_GUN"]}
// Enumerations may be given by name or number. A key that is unknown or of the
// wrong type is reported and ignored; a file that is not JSON leaves every switch off.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/JsonDateTime.h"
#include "foundation/Enums.h"

namespace GameData {

// A fixed local date and time that replaces "now" in the day rules when enabled.
struct CurrentTestDate {
    bool isEnable = false;
    int Year = 2022;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Min = 0;

    // The local date and time, seconds 0.
    DateTime DATE() const { return DateTime{Year, Month, Day, Hour, Min, 0, 0}; }
};

struct DeveloperSettings {
    static constexpr const char* FILE_NAME = "developer_settings.json";

    bool IsUseTurkeyFlag = false;
    bool IsTutorialCompleted = false;
    bool IsFirstBattleCompleted = false;
    bool IsDisableOnline = false;
    bool IsDisableShowPanelGameStart = false;
    bool IsDisableAds = false;
    bool IsResetCambodiaData = false;
    bool IsResetFullUpdate = false;
    GameData::CurrentTestDate CurrentTestDate;
    int TestTotalEnemyCountInGame = -1;

    // The test preset, applied after every data preparation when isTest is set.
    bool isTest = false;
    int gold = 0;
    int currentCountryIndex = 99;
    int selectedCountryIndex = 99;
    int heroFlagIndex = 129;
    int heroLife = -1;
    bool isSoundOn = true;
    bool isMusicOn = true;
    Constants::ControlTypes controlType = Constants::ControlTypes::SWIPE;
    int grenadeCapacity = 1;
    int mineCapacity = 1;
    int openedWeaponSlot = 1;
    std::vector<Constants::WeaponTypesHero> weapons = {
        Constants::WeaponTypesHero::HAND_GUN, Constants::WeaponTypesHero::NONE,
        Constants::WeaponTypesHero::NONE, Constants::WeaponTypesHero::NONE, Constants::WeaponTypesHero::NONE};
    // Indexed by BonusTypes; a set entry marks that bonus bought.
    std::vector<bool> bonusses;

    // Reads the settings from a JSON object; problems are logged and skipped.
    static DeveloperSettings FromJson(const nlohmann::json& json);
    // Reads the file of the data folder; all off when there is none.
    static DeveloperSettings LoadFile(const std::filesystem::path& path);
};

}  // namespace GameData
