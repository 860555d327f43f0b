// The committed globe assets against the balance document: every country can be
// found on the globe, and every target has a viewpoint the camera may fly to.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "menu/GlobeAtlas.h"

namespace {

std::vector<std::string> DocumentByPower() {
    std::ifstream in(std::filesystem::path(KARVELON_ASSETS_DIR) / "data" / "game_start_values.json");
    nlohmann::json doc = nlohmann::json::parse(in);
    std::vector<std::pair<int, std::string>> ranked;
    for (const auto& c : doc.at("Countries")) ranked.emplace_back(c.at("RANK").get<int>(), c.at("NAME").get<std::string>());
    std::sort(ranked.begin(), ranked.end());
    std::vector<std::string> names;
    for (auto& [rank, name] : ranked) names.push_back(name);
    return names;
}

TEST(GlobeAtlas, EveryDocumentCountryIsOnTheGlobeWithAFlagAndEveryTargetHasAViewpoint) {
    const Menu::GlobeAtlas& atlas = Menu::GlobeAtlas::Default();
    ASSERT_TRUE(atlas.Loaded());
    auto raster = atlas.Raster();
    ASSERT_NE(raster, nullptr);
    EXPECT_EQ(raster->width, 2 * raster->height);
    const std::vector<std::string> byPower = DocumentByPower();
    ASSERT_GE(byPower.size(), 100u);
    for (size_t i = 0; i < byPower.size(); ++i) {
        SCOPED_TRACE(byPower[i]);
        const Menu::AtlasCountry* c = atlas.FindByName(byPower[i]);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->power, static_cast<int>(i));
        EXPECT_TRUE(std::filesystem::exists(atlas.FlagPath(byPower[i])));
        // Either the point lies on the country's own pixels, or a tap near its marker picks it.
        if (!c->markerPick) {
            EXPECT_EQ(raster->AtLatLon(c->latitude, c->longitude), c->id);
            EXPECT_GE(c->pixels, 64);
        }
    }
    ASSERT_EQ(atlas.Viewpoints().size(), 100u);
    for (size_t i = 0; i < 100; ++i) {
        const Menu::CamData& v = atlas.Viewpoints()[i];
        SCOPED_TRACE(v.targetCountry);
        EXPECT_EQ(v.targetCountry, byPower[i]);
        const float d = glm::length(v.position);
        EXPECT_GT(d, 3.8f);
        EXPECT_LT(d, 12.0f);
        // Straight above the country's point.
        const Menu::AtlasCountry* c = atlas.FindByName(v.targetCountry);
        EXPECT_GT(glm::dot(glm::normalize(v.position), engine::DirectionFromLatLon(c->latitude, c->longitude)), 0.999f);
    }
}

TEST(GlobeAtlas, AMissingOrBrokenTableIsAnErrorNamingTheFile) {
    Menu::GlobeAtlas atlas;
    std::string error;
    EXPECT_FALSE(atlas.Load("/nonexistent/globe", error));
    EXPECT_NE(error.find("countries.json"), std::string::npos);
    const auto dir = std::filesystem::temp_directory_path() / "karvelon-atlas-test";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "countries.json") << R"({"raster": {"file": "x.png"}, "globeRadius": 2, "countries": [)"
                                             R"({"id": 1, "name": "A", "power": 0, "lat": 0, "lon": 0, "pixels": 1,)"
                                             R"( "markerPick": true, "angularRadius": 0, "flag": ""},)"
                                             R"({"id": 1, "name": "B", "power": 1, "lat": 0, "lon": 0, "pixels": 1,)"
                                             R"( "markerPick": true, "angularRadius": 0, "flag": ""}], "viewpoints": []})";
    EXPECT_FALSE(atlas.Load(dir.string(), error));
    EXPECT_NE(error.find("\"B\""), std::string::npos) << error;
    EXPECT_EQ(atlas.Raster(), nullptr);
    std::filesystem::remove_all(dir);
}

TEST(GlobeAtlas, LatitudeAndLongitudeRoundTripThroughDirections) {
    for (auto [lat, lon] : {std::pair{0.0f, 0.0f}, {45.0f, 90.0f}, {-30.0f, -120.0f}, {60.0f, 179.0f}}) {
        float la = 0.0f;
        float lo = 0.0f;
        engine::LatLonFromDirection(engine::DirectionFromLatLon(lat, lon), la, lo);
        EXPECT_NEAR(la, lat, 1e-3f);
        EXPECT_NEAR(lo, lon, 1e-3f);
    }
    // Longitude 0 faces +z, 90 east faces +x, north is +y.
    EXPECT_NEAR(engine::DirectionFromLatLon(0, 0).z, 1.0f, 1e-6f);
    EXPECT_NEAR(engine::DirectionFromLatLon(0, 90).x, 1.0f, 1e-6f);
    EXPECT_NEAR(engine::DirectionFromLatLon(90, 0).y, 1.0f, 1e-6f);
}

}  // namespace
