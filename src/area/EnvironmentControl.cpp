/*
 * Dresses the battlefield for one battle. SetEnvironment picks a ground and a weather, from the
 * test fields or the country data, stores them in members and passes them to the steps that create
 * the ground and set effects, footprints and sun. The obstacle layout comes last and receives the
 * same ground type. Missing scene references are skipped, so a partly wired scene still gets the
 * remaining steps.
 */
#include "area/EnvironmentControl.h"

#include "area/ObstacleCreator.h"
#include "data/CountriesDataControl.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "engine/core/Engine.h"
#include "engine/render/Light.h"
#include "foundation/Constants.h"

namespace Game {

using Constants::GroundTypes;
using Constants::WeatherTypes;

void EnvironmentControl::Awake() {
    SceneSingleton<EnvironmentControl>::Awake();
    if (IsDuplicate()) return;
    if (obstacleCreator == nullptr) obstacleCreator = GetComponent<ObstacleCreator>();
}

void EnvironmentControl::SetEnvironment() {
    if (engine::Object* placeholder = groundTemp.Get(); placeholder != nullptr && !isDisableGroundCreate) {
        GetEngine().Destroy(placeholder);
    }
    if (isTest) {
        groundType = testGround;
        weatherType = testWeather;
    } else {
        int c = GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX;
        // Until the first battle is completed, the last country index replaces the selected one.
        // ReadObstacleCount in ObstacleCreator applies the same rule, so keep the two in step.
        if (!GameData::DefaultDataControl::Instance().IsFirstBattleCompleted) {
            c = Constants::GameConstants::TOTAL_TARGET_COUNTRY - 1;
        }
        const auto& countries = GameData::CountriesDataControl::Instance();
        groundType = countries.GetGroundType(c);
        weatherType = countries.GetWeatherType(c);
    }
    CreateGround(groundType);
    SetWeather(weatherType);
    SetFootprintEnable(groundType);
    SetDayLightOptions(weatherType);
    if (obstacleCreator != nullptr) obstacleCreator->CreateObstacles(groundType);
}

void EnvironmentControl::CreateGround(GroundTypes type) {
    if (isDisableGroundCreate) return;
    // The swap stays local: groundType remains ASPHALT, and footprints and obstacles still follow
    // that.
    GroundTypes created = type;
    if (type == GroundTypes::ASPHALT && isCreateSemiGrassInsteadAsphalt) created = GroundTypes::SEMI_GRASS;
    const engine::TemplateRef& tmpl = prefabGrounds[static_cast<size_t>(created)];
    // An empty slot creates nothing and leaves ground as it was.
    if (!tmpl) return;
    engine::Vec3 at = groundCreatePoint ? groundCreatePoint->GetTransform().Position() : engine::Vec3(0.0f);
    ground = &GetEngine().Instantiate(*tmpl, at, engine::QUAT_IDENTITY);
}

void EnvironmentControl::SetWeather(WeatherTypes type) {
    // Both effects are set on each call, so a change of weather also switches the previous effect
    // off; types other than RAIN and SNOW turn both off.
    if (engine::Object* rain = rainEffect.Get()) rain->SetActive(type == WeatherTypes::RAIN);
    if (engine::Object* snow = snowEffect.Get()) snow->SetActive(type == WeatherTypes::SNOW);
}

void EnvironmentControl::SetFootprintEnable(GroundTypes type) {
    // Only soft ground keeps footprints.
    isFootprintEnable = type == GroundTypes::DESERT || type == GroundTypes::SNOW;
    // Calling an empty std::function would throw, hence the test; the flag above is kept either
    // way.
    if (footprintPool) footprintPool(isFootprintEnable);
}

void EnvironmentControl::SetDayLightOptions(WeatherTypes type) {
    if (directionLight == nullptr) return;
    // The enum value is the array index, so its order must match dayLightOptions and stay below
    // WEATHER_COUNT.
    const DayLightOptions& o = dayLightOptions[static_cast<size_t>(type)];
    directionLight->color = o.color;
    directionLight->GetTransform().SetRotation(engine::Euler(o.rotation));
    directionLight->shadowStrength = o.shadowStrengh;
}

}  // namespace Game
