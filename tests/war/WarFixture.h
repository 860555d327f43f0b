#pragma once
// Whole wars played headless: the real battle scene, real enemies and their AI,
// and the bot hero tapping at the soldiers it sees.
#include <cstdint>
#include <filesystem>

#include "bot/WarRunner.h"
#include "data/CountriesDataControl.h"
#include "data/DataTestSupport.h"
#include "data/HeroDataControl.h"
#include "engine/core/Engine.h"
#include "engine/platform/StandardModules.h"
#include "foundation/Constants.h"
#include "scenes/BattleScene.h"

namespace war_test {

class WarTest : public data_test::DataTest {
protected:
    // Country 100 is the first battle, fought with a fresh profile.
    // Every war starts from a fresh profile, as the simulator's do.
    Bot::WarResult Play(int country, Bot::WarOptions options) {
        Stop();
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
            std::filesystem::remove_all(entry.path());
        engine::Engine& e = Start().Engine();
        engine::AddStandardModules(e);
        Scenes::RegisterBattleScene(e);
        e.SetScreenSize(1080, 1920);
        if (country < Constants::GameConstants::TOTAL_TARGET_COUNTRY) {
            auto& countries = GameData::CountriesDataControl::Instance();
            countries.FirstBattleWon();
            countries.SetCountryStatus(country, Constants::CountryStatus::CURRENT);
        }
        GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX = country;
        return Bot::PlayWar(e, options);
    }
};

}  // namespace war_test
