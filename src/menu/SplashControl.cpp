#include "menu/SplashControl.h"

#include "battle/BattleHooks.h"
#include "data/CountriesDataControl.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "data/SaveLoad.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "foundation/GameConstants.h"

namespace Menu {

using Constants::SceneIndex;

SplashControl::TrackingFlow& SplashControl::TrackingPermission() {
    static TrackingFlow flow;
    return flow;
}

void SplashControl::ApplyDeveloperSettings() {
    const GameData::DeveloperSettings& developer = Vossil::SaveLoad::DeveloperSettingsOrDefault();
    auto& hero = GameData::HeroDataControl::Instance();
    auto& profile = GameData::DefaultDataControl::Instance();
    if (developer.IsUseTurkeyFlag && hero.HERO_DATA.PLAYER_FLAG_INDEX < 0) {
        // By name: the alphabetical position moves whenever the document gains a country.
        const int turkey = GameData::CountriesDataControl::Instance().GetCountryIndexFromName(DEVELOPER_FLAG, true);
        if (turkey >= 0) hero.SetSelectedFlagIndex(turkey);
    }
    if (developer.IsTutorialCompleted && !profile.IsTutorialCompleted) profile.SetTutorialComplete(true);
    // Won once: the gold is not paid again at every start.
    if (developer.IsFirstBattleCompleted && !profile.IsFirstBattleCompleted)
        GameData::CountriesDataControl::Instance().FirstBattleWon();
}

void SplashControl::Start() {
    GetEngine().GetApplication().targetFrameRate = 60;
    ApplyDeveloperSettings();
    const TrackingFlow& flow = TrackingPermission();
    Vossil::SaveLoad* saveLoad = Vossil::SaveLoad::Instance();
    const bool answered = saveLoad != nullptr && saveLoad->HasKey(TRACK_STATUS_KEY);
    if (!flow || answered) {
        isWait = false;
        return;
    }
    engine::Ref<SplashControl> self(this);
    flow([self] {
        if (SplashControl* splash = self.Get()) splash->TrackStatusChanged();
    });
}

void SplashControl::TrackStatusChanged() {
    isWait = false;
}

void SplashControl::Update() {
    if (isWait || isLoading_) return;
    elapsedTime += GetTime().deltaTime;
    bool pressed = false;
    if (const engine::Input* input = engine::Input::Of(GetEngine())) {
        pressed = input->AnyKeyDown();
        for (const engine::Touch& touch : input->Touches())
            pressed = pressed || touch.phase == engine::TouchPhase::BEGAN;
    }
    if (elapsedTime > loadTime || pressed) {
        isLoading_ = true;
        LoadNextScene(GetEngine());
    }
}

int SplashControl::NextScene() {
    const auto& profile = GameData::DefaultDataControl::Instance();
    if (GameData::HeroDataControl::Instance().HERO_DATA.PLAYER_FLAG_INDEX < 0) return SceneIndex::FLAG_SELECTION;
    if (!profile.IsTutorialCompleted) return SceneIndex::TUTORIAL;
    if (!profile.IsFirstBattleCompleted) return SceneIndex::GAME;
    return SceneIndex::MENU;
}

void SplashControl::LoadNextScene(engine::Engine& engine) {
    const int next = NextScene();
    if (next == SceneIndex::GAME) {
        // The first battle, whatever an earlier visit of the menu left selected.
        GameData::HeroDataControl::Instance().SetSelectedCountryIndex(Constants::GameConstants::TOTAL_TARGET_COUNTRY);
        Game::BattleHooks::PlayMusic(Constants::MusicIndex::GAME);
    }
    engine.LoadScene(next);
}

}  // namespace Menu
