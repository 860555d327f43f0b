#pragma once
// What the benches that load a real battle share: a fresh data folder and a
// headless engine with the game's data prepared and the battle scene registered.
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "data/CountriesDataControl.h"
#include "data/HeroDataControl.h"
#include "data/PrepareData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/StandardModules.h"
#include "foundation/Constants.h"
#include "scenes/BattleScene.h"

namespace bench {

// A new empty folder under the system's temporary folder; the caller removes it.
inline std::filesystem::path MakeDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "karvelon-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

// An engine whose next load of the game scene builds `country`'s battle, with a
// profile whose first battle is won and that country current.
inline std::unique_ptr<engine::Engine> MakeBattleEngine(const std::filesystem::path& dataFolder, int country,
                                                        int width, int height) {
    engine::Log::SetStderrLevel(engine::LogLevel::ERROR);
    auto e = std::make_unique<engine::Engine>(engine::EngineConfig{1, width, height});
    GameData::DataSetup setup;
    setup.dataDir = dataFolder;
    setup.developer = GameData::DeveloperSettings{};
    if (!GameData::PrepareData(*e, setup).Ok()) throw std::runtime_error("data not ready");
    engine::AddStandardModules(*e);
    Scenes::RegisterBattleScene(*e);
    auto& countries = GameData::CountriesDataControl::Instance();
    countries.FirstBattleWon();
    countries.SetCountryStatus(country, Constants::CountryStatus::CURRENT);
    GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX = country;
    return e;
}

}  // namespace bench
