/*
 * Checks how SetEnvironment turns a ground and a weather into a scene: the ground object, the
 * light, the rain and snow effects, the footprints and the folder the obstacles come from. The
 * first two tests use a hand-built scene whose parts carry telling names and values, so that the
 * result shows which one was chosen. The obstacle templates sit in a registry shared by the whole
 * program, so it is emptied before and after each scene. The last test runs on the game's data
 * instead and checks which country supplies ground and weather.
 */
#include <gtest/gtest.h>

#include "area/EnvironmentControl.h"
#include "area/Obstacle.h"
#include "area/ObstacleCreator.h"
#include "area/ObstacleResources.h"
#include "data/CountriesDataControl.h"
#include "data/DataTestSupport.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "engine/core/Engine.h"
#include "engine/render/Light.h"
#include "foundation/Constants.h"

using Constants::GroundTypes;
using Constants::WeatherTypes;
using Game::EnvironmentControl;

namespace {

struct Environment {
    // Declared first and so destroyed last, after the members that refer to its objects.
    engine::Engine engine;
    EnvironmentControl* control = nullptr;
    Game::ObstacleCreator* creator = nullptr;
    engine::Light* sun = nullptr;
    engine::Object* rain = nullptr;
    engine::Object* snow = nullptr;
    // A Ref and not a plain pointer, because it reads as null once the object is destroyed. That
    // is how the tests see whether the placeholder is gone.
    engine::Ref<engine::Object> placeholder;
    bool footprints = false;
    // Counts the calls, since footprints is false from the start and could not tell an explicit
    // switch-off from no call at all.
    int footprintCalls = 0;

    Environment() : engine(engine::EngineConfig{5, 1080, 1920}) {
        // Templates left behind by an earlier test would mix with the ones registered here.
        Game::ObstacleResources::Clear();
        // One template per folder, named after it, so the name of a placed obstacle tells which
        // folder was used.
        for (const char* folder : {"Desert", "Semi Grass", "Snow"}) {
            Game::ObstacleResources::Register(
                folder, {engine::MakeTemplate(std::string(folder) + " crate",
                                              [](engine::Object& o) { o.AddComponent<Game::Obstacle>(); }),
                         Constants::ObstacleSizeType::_1x1});
        }
        // Lasts to the end of the constructor and so spans the creation of all objects and the
        // filling of the control's fields.
        engine::Engine::ConstructionScope scope(engine);
        engine::Object& root = engine.CreateObject("Environment Control");
        root.SetTag("Environment Control");
        creator = &root.AddComponent<Game::ObstacleCreator>();
        creator->obstacleAreaDimension = engine::Vec2(12.375f, 26.07f);
        creator->testObstacleCount = 4;
        control = &root.AddComponent<EnvironmentControl>();
        sun = &engine.CreateObject("Sun").AddComponent<engine::Light>();
        control->directionLight = sun;
        rain = &engine.CreateObject("Rain");
        snow = &engine.CreateObject("Snow");
        control->rainEffect = rain;
        control->snowEffect = snow;
        placeholder = &engine.CreateObject("Ground Temp");
        control->groundTemp = placeholder;
        for (size_t g = 0; g < EnvironmentControl::GROUND_COUNT; ++g) {
            std::string name = std::string(Constants::EnumName(static_cast<GroundTypes>(g)));
            // The name is captured by value, because the template may run its function long after
            // this loop's string is gone. Naming the template after the enum value lets the tests
            // recognise the ground by name.
            control->prefabGrounds[g] =
                engine::MakeTemplate(name, [name](engine::Object& o) { o.SetTag("Ground"); });
        }
        // Gives each weather its own light, so a wrong index shows in all three values. Weather 0
        // gets red 0.1, strength 0.2 and a tilt of 30 degrees, weather 1 gets 0.2, 0.4 and 40.
        for (size_t w = 0; w < EnvironmentControl::WEATHER_COUNT; ++w) {
            control->dayLightOptions[w].color = engine::Color(0.1f * static_cast<float>(w + 1), 1, 1, 1);
            control->dayLightOptions[w].shadowStrengh = 0.2f * static_cast<float>(w + 1);
            control->dayLightOptions[w].rotation = engine::Vec3(30.0f + 10.0f * static_cast<float>(w), 20, 0);
        }
        // The function holds a pointer to this struct, so an Environment must stay where it was
        // built and not be copied or moved.
        control->footprintPool = [this](bool on) {
            footprints = on;
            ++footprintCalls;
        };
    }
    ~Environment() { Game::ObstacleResources::Clear(); }
};

}  // namespace

TEST(EnvironmentControl, GroundWeatherSunAndFootprints) {
    struct Case {
        GroundTypes ground;
        WeatherTypes weather;
        bool rain, snow, footprints;
        const char* folder;
    } cases[] = {
        {GroundTypes::GRASS, WeatherTypes::RAIN, true, false, false, "Semi Grass"},
        {GroundTypes::SNOW, WeatherTypes::CLEAR, false, false, true, "Snow"},
        {GroundTypes::DESERT, WeatherTypes::SNOW, false, true, true, "Desert"},
        {GroundTypes::DIRT, WeatherTypes::AFTERNOON, false, false, false, "Semi Grass"},
    };
    for (const auto& c : cases) {
        // A fresh scene for each case: the placeholder can be removed just once, and the call
        // count must start at 0.
        Environment e;
        // With isTest set, the ground and weather come from the two test fields and no saved data
        // is needed.
        e.control->isTest = true;
        e.control->testGround = c.ground;
        e.control->testWeather = c.weather;
        e.control->SetEnvironment();
        SCOPED_TRACE(std::string(Constants::EnumName(c.ground)) + " / " +
                     std::string(Constants::EnumName(c.weather)));
        EXPECT_EQ(e.rain->ActiveSelf(), c.rain);
        EXPECT_EQ(e.snow->ActiveSelf(), c.snow);
        EXPECT_EQ(e.footprints, c.footprints);
        EXPECT_EQ(e.footprintCalls, 1);
        const auto& o = e.control->dayLightOptions[static_cast<size_t>(c.weather)];
        EXPECT_EQ(e.sun->color, o.color);
        EXPECT_FLOAT_EQ(e.sun->shadowStrength, o.shadowStrengh);
        // The rotations are compared by the angle between them, which allows for rounding in the
        // conversion from Euler angles.
        EXPECT_NEAR(engine::Angle(e.sun->GetTransform().Rotation(), engine::Euler(o.rotation)), 0.0f, 0.01f);
        ASSERT_NE(e.control->ground.Get(), nullptr);
        EXPECT_EQ(e.control->ground->Name(), Constants::EnumName(c.ground));
        EXPECT_EQ(e.placeholder.Get(), nullptr) << "the placeholder ground is removed";
        // Without this the loop below would pass on an empty list and check nothing.
        ASSERT_FALSE(e.creator->placedObstacles.empty());
        for (const auto& p : e.creator->placedObstacles)
            EXPECT_EQ(p.templateName, std::string(c.folder) + " crate");
    }
}

TEST(EnvironmentControl, AsphaltSwitchAndDisabledGround) {
    {
        // The inner block ends this scene before the next one is built, so its destructor cannot
        // empty the registry after the second scene has filled it.
        Environment e;
        e.control->isTest = true;
        e.control->testGround = GroundTypes::ASPHALT;
        e.control->isCreateSemiGrassInsteadAsphalt = true;
        e.control->SetEnvironment();
        ASSERT_NE(e.control->ground.Get(), nullptr);
        EXPECT_EQ(e.control->ground->Name(), "SEMI_GRASS");
    }

    Environment kept;
    kept.control->isTest = true;
    // Making the new ground and removing the placeholder go together: with creation disabled
    // neither may happen, or the scene would be left without a ground.
    kept.control->isDisableGroundCreate = true;
    kept.control->SetEnvironment();
    EXPECT_EQ(kept.control->ground.Get(), nullptr);
    EXPECT_NE(kept.placeholder.Get(), nullptr) << "the placeholder stays when no ground is made";
}

// The first battle is fought on country 99's ground and weather, whatever is selected.
class EnvironmentData : public data_test::DataTest {};

TEST_F(EnvironmentData, FirstBattleUsesCountry99) {
    Start();
    auto& countries = GameData::CountriesDataControl::Instance();
    auto& hero = GameData::HeroDataControl::Instance();
    ASSERT_FALSE(GameData::DefaultDataControl::Instance().IsFirstBattleCompleted);
    // A selection other than 99, so that the checks can tell the forced country from the selected
    // one.
    hero.SELECTED_COUNTRY_INDEX = 100;
    {
        // The block closes the scope before the control is fetched and used.
        engine::Engine::ConstructionScope scope(run_->Engine());
        engine::Object& root = run_->Engine().CreateObject("Environment Control");
        auto& c = root.AddComponent<EnvironmentControl>();
        (void)c;
    }
    auto* control = EnvironmentControl::Instance();
    ASSERT_NE(control, nullptr);
    // No light, effects or ground templates are assigned to this control, so the call has to get
    // by without them; only the chosen types are checked.
    control->SetEnvironment();
    EXPECT_EQ(control->groundType, countries.GetGroundType(99));
    EXPECT_EQ(control->weatherType, countries.GetWeatherType(99));

    // Once the first battle is won, the selected country decides.
    GameData::DefaultDataControl::Instance().SetFirstBattleComplete(true);
    // The same control is used again, so the second call must read the selection afresh and not
    // keep the types of country 99.
    hero.SELECTED_COUNTRY_INDEX = 0;
    control->SetEnvironment();
    EXPECT_EQ(control->groundType, countries.GetGroundType(0));
    EXPECT_EQ(control->weatherType, countries.GetWeatherType(0));
}
