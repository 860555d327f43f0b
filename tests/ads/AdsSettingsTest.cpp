// The advertisement settings file: usable values are taken, every other one is
// named in the log and keeps its default.
#include <gtest/gtest.h>

#include "ads/AdsSettings.h"
#include "engine/core/Log.h"

TEST(AdsSettings, UsableValuesAreTakenAndBadOnesNamedAndLeftAtTheirDefault) {
    engine::LogCapture log;
    const ADS::AdsSettings s = ADS::AdsSettings::FromJson(nlohmann::json::parse(R"({
        "isTest": true, "TEST_REWARDED_UNIT_ID": "unit/r", "INTERSTITIAL_UNIT_ID": 5, "colour": "red",
        "local": {"mode": "fail", "fillRate": 1.5, "loadDelaySeconds": 2, "seed": -3}})"));
    EXPECT_TRUE(s.isTest);
    EXPECT_EQ(s.RewardedUnitId(), "unit/r");
    EXPECT_EQ(s.InterstitialUnitId(), ADS::AdsSettings{}.TEST_INTERSTITIAL_UNIT_ID);
    EXPECT_EQ(s.INTERSTITIAL_UNIT_ID, ADS::AdsSettings{}.INTERSTITIAL_UNIT_ID);
    EXPECT_EQ(s.local.mode, ADS::LocalAdMode::FAIL);
    EXPECT_EQ(s.local.loadDelaySeconds, 2.0f);
    EXPECT_EQ(s.local.fillRate, 1.0f);
    EXPECT_EQ(s.local.seed, 1u);
    std::string said;
    for (const auto& line : log.Lines()) said += line.text + "\n";
    for (const char* named : {"INTERSTITIAL_UNIT_ID", "colour", "local.fillRate", "local.seed"})
        EXPECT_NE(said.find(named), std::string::npos) << named << " in\n" << said;
}

TEST(AdsSettings, AMissingFileGivesTheDefaults) {
    const ADS::AdsSettings s = ADS::AdsSettings::LoadFile("/nonexistent/ads_settings.json");
    EXPECT_FALSE(s.isTest);
    EXPECT_EQ(s.local.mode, ADS::LocalAdMode::SCREEN);
}
