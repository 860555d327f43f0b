#pragma once
#include <array>
#include <functional>

#include "area/DayLightOptions.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "foundation/Enums.h"
#include "foundation/Singleton.h"

namespace engine {
class Light;
class Object;
}  // namespace engine

namespace Game {

class ObstacleCreator;

// Lays the country's ground, switches rain or snow on, sets the sun for the
// weather, enables footprints on soft ground and has the obstacles laid out.
// Runs before the area is built: the grid finds the obstacles it places.
class EnvironmentControl : public SceneSingleton<EnvironmentControl> {
public:
    static constexpr size_t GROUND_COUNT = 6;
    static constexpr size_t WEATHER_COUNT = 4;

    void Awake() override;

    void SetEnvironment();
    void CreateGround(Constants::GroundTypes groundType);
    void SetWeather(Constants::WeatherTypes weatherType);
    void SetFootprintEnable(Constants::GroundTypes groundType);
    void SetDayLightOptions(Constants::WeatherTypes weatherType);

    std::array<engine::TemplateRef, GROUND_COUNT> prefabGrounds;
    engine::Ref<engine::Object> groundTemp;
    engine::Ref<engine::Object> groundCreatePoint;
    std::array<DayLightOptions, WEATHER_COUNT> dayLightOptions;
    engine::Light* directionLight = nullptr;
    engine::Ref<engine::Object> rainEffect;
    engine::Ref<engine::Object> snowEffect;
    // The footprint pool's switch; the effects live with the audio and effects code.
    std::function<void(bool isEnable)> footprintPool;
    bool isDisableGroundCreate = false;
    bool isCreateSemiGrassInsteadAsphalt = false;
    bool isTest = false;
    Constants::GroundTypes testGround = Constants::GroundTypes::SEMI_GRASS;
    Constants::WeatherTypes testWeather = Constants::WeatherTypes::CLEAR;
    ObstacleCreator* obstacleCreator = nullptr;

    // What the last set-up chose, for the rest of the battle and for tests.
    Constants::GroundTypes groundType = Constants::GroundTypes::SEMI_GRASS;
    Constants::WeatherTypes weatherType = Constants::WeatherTypes::CLEAR;
    bool isFootprintEnable = false;
    engine::Ref<engine::Object> ground;
};

}  // namespace Game
