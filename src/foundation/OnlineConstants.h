#pragma once
// Store link, remote configuration keys and defaults, advertisement rules.
#include <string>
#include <string_view>

#include "foundation/Enums.h"

namespace Constants {

class AppURL {
public:
    static constexpr std::string_view DEFAULT_ANDROID =
        "https://play.google.com/store/apps/details?id=com.karvelon.game";
    // The store page the rate-us screen opens. It is a setting: the settings
    // loader may replace it once at start-up, before any screen reads it;
    // nothing changes it afterwards.
    static inline std::string ANDROID{DEFAULT_ANDROID};
};

class RCParameters {
public:
    static constexpr std::string_view GAME_SEASON_NAME = "game_season_name";
    static constexpr std::string_view GAME_DIFFICULTY_ANDROID = "game_difficulty_android";
    static constexpr std::string_view INTERSTITIAL_ADS_DURATION_ANDROID = "interstitial_ads_duration_android";
    static constexpr std::string_view GAME_DIFFICULTY_IOS = "game_difficulty_IOS";
    static constexpr std::string_view INTERSTITIAL_ADS_DURATION_IOS = "interstitial_ads_duration_IOS";
};

// Used until a remote value arrives.
class RemoteConstants {
public:
    static constexpr DifficultyTypes GAME_DIFFICULTY = DifficultyTypes::EASY;
    // Seconds between interstitial advertisements.
    static constexpr int INTERSTITIAL_ADS_DURATION = 40;
};

class AdsConstants {
public:
    // Gold of a rewarded advertisement on the hero upgrade, weapon upgrade and bonus screens.
    static constexpr int ADS_BONUS_GOLDS = 100;
    // Interstitials are shown only for selected-country indices at or below this.
    static constexpr int INTERSTITIAL_ADS_SHOW_COUNTRY_START_INDEX = 97;
};

}  // namespace Constants
