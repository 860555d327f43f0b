#pragma once
// Names of the player's record files (relative to the data folder; they begin
// with a slash) and of the preference keys the data layer owns.
#include <array>
#include <string_view>

namespace GameData {

class FileNames {
public:
    static constexpr std::string_view DEFAULT_DATA_SAVE_FILE_NAME = "/dflt";
    static constexpr std::string_view COUNTRIES_DATA_SAVE_FILE_NAME = "/cntrs";
    static constexpr std::string_view HERO_DATA_SAVE_FILE_NAME = "/hrdt";
    static constexpr std::string_view HAND_GUN_UPGRADE_DATA_SAVE_FILE_NAME = "/hndgnu";
    static constexpr std::string_view MACHINE_GUN_UPGRADE_DATA_SAVE_FILE_NAME = "/mchngnu";
    static constexpr std::string_view SHOT_GUN_UPGRADE_DATA_SAVE_FILE_NAME = "/shtgnu";
    static constexpr std::string_view GAUSS_GUN_UPGRADE_DATA_SAVE_FILE_NAME = "/gssgnu";
    static constexpr std::string_view MISSILE_RAIN_UPGRADE_DATA_SAVE_FILE_NAME = "/msslrnu";
    static constexpr std::string_view FREEZE_CIRCLE_UPGRADE_DATA_SAVE_FILE_NAME = "/frzcrclu";
    static constexpr std::string_view BONUS_DATA_SAVE_FILE_NAME = "/bnsdt";
    static constexpr std::string_view DAILY_GIFT_DATA_SAVE_FILE_NAME = "/dlygftdt";

    // The conqueror list, kept in the preferences as JSON text.
    static constexpr std::string_view CONQUERED_DATAS_DESCRIPTION = "conqueredDatasDescription";

    // Every record file, in the order start-up prepares them.
    static constexpr std::array<std::string_view, 11> ALL_RECORD_FILES = {
        DEFAULT_DATA_SAVE_FILE_NAME,
        COUNTRIES_DATA_SAVE_FILE_NAME,
        HERO_DATA_SAVE_FILE_NAME,
        HAND_GUN_UPGRADE_DATA_SAVE_FILE_NAME,
        MACHINE_GUN_UPGRADE_DATA_SAVE_FILE_NAME,
        SHOT_GUN_UPGRADE_DATA_SAVE_FILE_NAME,
        GAUSS_GUN_UPGRADE_DATA_SAVE_FILE_NAME,
        MISSILE_RAIN_UPGRADE_DATA_SAVE_FILE_NAME,
        FREEZE_CIRCLE_UPGRADE_DATA_SAVE_FILE_NAME,
        BONUS_DATA_SAVE_FILE_NAME,
        DAILY_GIFT_DATA_SAVE_FILE_NAME,
    };
};

}  // namespace GameData
