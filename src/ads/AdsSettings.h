#pragma once
// Advertisement settings: the unit ids of both kinds (production and test), the
// publisher id, and how the local provider behaves. They come from an optional
// file in the data folder, "ads_settings.json", a JSON object with the names below:
//   {"isTest": false, "INTERSTITIAL_UNIT_ID": "...", "REWARDED_UNIT_ID": "...",
//    "local": {"mode": "SCREEN", "loadDelaySeconds": 0.5, "fillRate": 1.0,
//              "interstitialCountdownSeconds": 5, "rewardedCountdownSeconds": 10, "seed": 1}}
// A key that is unknown, of the wrong type or out of range is reported and keeps its default.
#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace ADS {

enum class LocalAdMode {
    // A house advertisement on screen with a countdown and a close button.
    SCREEN,
    // Loads, shows and completes at once without drawing anything (headless runs, the simulator).
    INSTANT,
    // Every load fails (to see the retries).
    FAIL,
};

struct LocalAdSettings {
    LocalAdMode mode = LocalAdMode::SCREEN;
    // Real seconds a load takes.
    float loadDelaySeconds = 0.5f;
    // Share of loads that find an advertisement, 0..1.
    float fillRate = 1.0f;
    float interstitialCountdownSeconds = 5.0f;
    float rewardedCountdownSeconds = 10.0f;
    // The fill draws use their own generator so that battles replay the same.
    uint32_t seed = 1;
};

struct AdsSettings {
    static constexpr const char* FILE_NAME = "ads_settings.json";

    std::string PUBLISHER_ID = "karvelon-local";
    std::string INTERSTITIAL_UNIT_ID = "karvelon/interstitial";
    std::string REWARDED_UNIT_ID = "karvelon/rewarded";
    std::string TEST_INTERSTITIAL_UNIT_ID = "karvelon/test/interstitial";
    std::string TEST_REWARDED_UNIT_ID = "karvelon/test/rewarded";
    // Use the test units.
    bool isTest = false;
    LocalAdSettings local;

    const std::string& InterstitialUnitId() const { return isTest ? TEST_INTERSTITIAL_UNIT_ID : INTERSTITIAL_UNIT_ID; }
    const std::string& RewardedUnitId() const { return isTest ? TEST_REWARDED_UNIT_ID : REWARDED_UNIT_ID; }

    static AdsSettings FromJson(const nlohmann::json& json);
    // The defaults when the file is absent; a file that is not JSON is reported.
    static AdsSettings LoadFile(const std::filesystem::path& path);
    // "screen", "instant", "fail" (any case); false for anything else.
    static bool ParseMode(const std::string& text, LocalAdMode& mode);
};

}  // namespace ADS
