#include "app/BattleLaunch.h"

#include "data/CountriesDataControl.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "engine/core/Log.h"
#include "foundation/GameConstants.h"
#include "scenes/BattleScene.h"
#include "scenes/FlagSelectionScene.h"
#include "scenes/MenuScene.h"
#include "scenes/ShopScenes.h"
#include "scenes/SplashScene.h"
#include "scenes/TrainingScene.h"

namespace karvelon {

using Constants::CountryStatus;
using Constants::GameConstants;

bool PrepareBattle(int country, std::string& error) {
    constexpr int FIRST_BATTLE = GameConstants::TOTAL_TARGET_COUNTRY;
    if (country < 0 || country > FIRST_BATTLE) {
        error = "--battle wants a country from 0 to " + std::to_string(FIRST_BATTLE - 1) + " or " +
                std::to_string(FIRST_BATTLE) + " for the first battle, not " + std::to_string(country);
        return false;
    }
    auto& profile = GameData::DefaultDataControl::Instance();
    auto& countries = GameData::CountriesDataControl::Instance();
    if (country == FIRST_BATTLE) {
        if (profile.IsFirstBattleCompleted) {
            error = "--battle " + std::to_string(FIRST_BATTLE) +
                    " is the first battle, and this profile has won it already: choose a country from 0 to " +
                    std::to_string(FIRST_BATTLE - 1);
            return false;
        }
    } else {
        // The countries come after the first battle, as in the campaign.
        if (!profile.IsFirstBattleCompleted) {
            engine::Log::Info("--battle: the first battle counts as won in this profile");
            countries.FirstBattleWon();
        }
        // Opened out of turn, as an unlock does: the campaign keeps its one current country.
        if (countries.GetCountryStatus(country) == CountryStatus::LOCKED) {
            engine::Log::Info("--battle: country " + std::to_string(country) + " is opened out of turn");
            countries.UnlockCountry(country);
        }
    }
    // Without a home nation a won war could never be held in the arena.
    auto& hero = GameData::HeroDataControl::Instance();
    if (hero.HERO_DATA.PLAYER_FLAG_INDEX < 0) hero.SetSelectedFlagIndex(0);
    hero.SetSelectedCountryIndex(country);
    return true;
}

bool PrepareMenu(std::string& error) {
    auto& hero = GameData::HeroDataControl::Instance();
    if (hero.HERO_DATA.PLAYER_FLAG_INDEX < 0) hero.SetSelectedFlagIndex(0);
    if (!GameData::DefaultDataControl::Instance().IsFirstBattleCompleted) {
        if (!PrepareBattle(Constants::GameConstants::TOTAL_TARGET_COUNTRY - 1, error)) return false;
    }
    return true;
}

void RegisterGameScenes(engine::Engine& engine) {
    Scenes::RegisterSplashScene(engine);
    Scenes::RegisterFlagSelectionScene(engine);
    Scenes::RegisterMenuScene(engine);
    Scenes::RegisterBattleScene(engine);
    Scenes::RegisterShopScenes(engine);
    Scenes::RegisterTrainingScene(engine);
}

}  // namespace karvelon
