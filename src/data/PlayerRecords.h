#pragma once
// The player's records: plain fields, no behaviour. Field names are the stored
// names; the initial values are what a record holds right after construction
// (a new record on first start is filled in by SaveLoad).
#include <string>
#include <vector>

#include "foundation/Enums.h"

namespace GameData {

// Profile and settings.
struct DefaultData {
    int VERSION = -1;
    bool IS_SOUND_ON = true;
    bool IS_MUSIC_ON = true;
    bool IS_MENU_HOME_FIRST_OPEN = false;
    bool IS_TUTORIAL_COMPLETED = false;
    bool IS_RATE_US_COMPLETE = false;
    int RATE_US_SCREEN_SHOW_COUNTRY_INDEX = -1;
    bool IS_GAME_WEAPON_SWITCH_HELP_SCREEN_SHOWED = false;
    bool IS_GAME_STATUS_BAR_HELP_SCREEN_SHOWED = false;
    bool IS_MENU_HOME_BUTTONS_HELP_SHOWED = false;
    Constants::ControlTypes CONTROL_TYPE = Constants::ControlTypes::JOYSTICK_DYNAMIC;
    Constants::Qualities QUALITY = Constants::Qualities::MEDIUM;
    bool IS_FIRST_BATTLE_COMPLETED = false;
    std::string GAME_SEASON;
    int TOTAL_WAR_COUNT = -1;
    Constants::DifficultyTypes GAME_DIFFICULTY = Constants::DifficultyTypes::NORMAL;
    int INTERSTITIAL_ADS_DURATION = -1;
    int LAST_COUNTRY_READY_INDEX = -1;

    bool operator==(const DefaultData&) const = default;
};

// Campaign state of the target countries, indexed by power index. Empty
// vectors stand for "not stored"; start-up repairs them to full length.
struct CountriesData {
    std::vector<Constants::CountryStatus> COUNTRY_STATUSES;
    std::vector<int> CONQUERED_TIMES;

    bool operator==(const CountriesData&) const = default;
};

// Who holds a country in the online world arena (also the conqueror list entry).
struct ConqueredData {
    int COUNTRY_INDEX = -1;
    int CONQUERED_TIME = -1;
    int HERO_FLAG_INDEX = -1;
    std::string HERO_NAME;
    std::string DEVICE_ID;

    bool operator==(const ConqueredData&) const = default;
};

// The hero. Speeds hold hundredths.
struct HeroData {
    std::string HERO_NAME;
    int CURRENT_COUNTRY_INDEX = 0;
    int LIFE_START = 0;
    int LIFE_MAX = 0;
    int LIFE_SINGLE_UPGRADE_VALUE = 0;
    int LIFE_CURRENT = 0;
    int LIFE_UPGRADE_LEVEL = 0;
    int LIFE_UPGRADE_PRICE = 0;
    int SPEED_START = 0;
    int SPEED_MAX = 0;
    int SPEED_SINGLE_UPGRADE_VALUE = 0;
    int SPEED_CURRENT = 0;
    int SPEED_UPGRADE_LEVEL = 0;
    int SPEED_UPGRADE_PRICE = 0;
    int GRENADE_CAPACITY_START = 0;
    int GRENADE_CAPACITY_MAX = 0;
    int GRENADE_CAPACITY_SINGLE_UPGRADE_VALUE = 0;
    int GRENADE_CAPACITY_CURRENT = 0;
    int GRENADE_UPGRADE_LEVEL = 0;
    int GRENADE_UPGRADE_PRICE = 0;
    int MINE_CAPACITY_START = 0;
    int MINE_CAPACITY_MAX = 0;
    int MINE_CAPACITY_SINGLE_UPGRADE_VALUE = 0;
    int MINE_CAPACITY_CURRENT = 0;
    int MINE_UPGRADE_LEVEL = 0;
    int MINE_UPGRADE_PRICE = 0;
    int WEAPON_SLOT_OPENED_MAX = 0;
    int WEAPON_SLOT_UPGRADE_PRICE = 0;
    int UNLOCK_SKIN_PRICE = 0;
    int PLAYER_FLAG_INDEX = 0;
    int GOLD = 0;
    bool IS_HAND_GUN_OPEN = false;
    bool IS_MACHINE_GUN_OPEN = false;
    bool IS_SHOT_GUN_OPEN = false;
    bool IS_GAUSS_GUN_OPEN = false;
    bool IS_MISSILE_RAIN_OPEN = false;
    bool IS_FREEZE_CIRCLE_OPEN = false;
    bool IS_GRENADE_OPEN = false;
    bool IS_MINE_OPEN = false;
    std::vector<Constants::WeaponTypesHero> WEAPON_SLOT_GUNS;
    int WEAPON_SLOT_LEVEL = 0;
    Constants::SKINS SKIN = Constants::SKINS::BLUE;
    std::vector<bool> IS_SKIN_OPENED;

    bool operator==(const HeroData&) const = default;
};

// Bonus kinds bought with gold.
struct BonusData {
    bool IS_SHIELD_PURCHASED = false;
    bool IS_FAST_WALK_PURCHASED = false;
    bool IS_FREEZE_ALL_PURCHASED = false;
    bool IS_STRONG_BULLET_PURCHASED = false;
    bool IS_GHOST_EYE_PURCHASED = false;
    bool IS_GOLD_PURCHASED = false;

    bool operator==(const BonusData&) const = default;
};

// Daily gift and play-in-a-row dates, each the JSON text of a JsonDateTime.
struct DailyGiftData {
    std::string LAST_PLAYED_DATE;
    std::vector<std::string> PLAYED_IN_A_ROW_DATES;
    bool IS_DAILY_GIFT_FIRST_TIME_SHOWED = false;

    bool operator==(const DailyGiftData&) const = default;
};

// Remotely configured values; built in memory, never stored as a file.
struct RemoteConfigsData {
    Constants::DifficultyTypes GAME_DIFFICULTY = Constants::DifficultyTypes::NORMAL;
    int INTERSTITIAL_ADS_DURATION = -1;
};

}  // namespace GameData
