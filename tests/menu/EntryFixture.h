#pragma once
// The splash and the flag selection over a fresh data folder, with stand-ins for
// the scenes they lead to (training, first battle, menu): each stand-in only
// shows which scene was loaded. Sounds and music are counted.
#include <string>
#include <vector>

#include "battle/BattleHooks.h"
#include "data/DataEvents.h"
#include "data/DataTestSupport.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/StandardModules.h"
#include "foundation/GameConstants.h"
#include "menu/SplashControl.h"
#include "scenes/FlagSelectionScene.h"
#include "scenes/SplashScene.h"
#include "support/PlayerInput.h"

namespace entry_test {

using Constants::SceneIndex;

// The profile a starting player may have: a home flag or not, the training and
// the first battle done or not.
struct Progress {
    bool hasFlag = false;
    bool tutorialDone = false;
    bool firstBattleWon = false;
};

class EntryTest : public data_test::DataTest {
protected:
    void Boot(int width = 1280, int height = 720, GameData::DataSetup setup = {}) {
        Start(std::move(setup));
        engine::AddStandardModules(Engine());
        Engine().SetScreenSize(width, height);
        Scenes::RegisterSplashScene(Engine());
        Scenes::RegisterFlagSelectionScene(Engine());
        for (int index : {SceneIndex::TUTORIAL, SceneIndex::GAME, SceneIndex::MENU})
            Engine().RegisterScene(index, "Stand-in " + std::to_string(index), [](engine::Scene& scene) {
                scene.GetEngine().CreateObject("Stand-in");
            });
        player_ = std::make_unique<test_support::PlayerInput>(Engine());
        sounds_.clear();
        music_.clear();
        flagEvents_.clear();
        Game::BattleHooks::Get().playSound = [this](Constants::SoundIndex s) { sounds_.push_back(s); };
        Game::BattleHooks::Get().playMusic = [this](Constants::MusicIndex m) { music_.push_back(m); };
        GameData::DataEvents::Current().SelectedPlayerFlagCountry = [this](int flag) { flagEvents_.push_back(flag); };
    }
    void TearDown() override {
        Game::BattleHooks::Reset();
        Menu::SplashControl::TrackingPermission() = nullptr;
        player_.reset();
        Stop();
    }
    static void SetProgress(const Progress& p) {
        auto& hero = GameData::HeroDataControl::Instance();
        auto& profile = GameData::DefaultDataControl::Instance();
        hero.SetSelectedFlagIndex(p.hasFlag ? 7 : -1);
        profile.SetTutorialComplete(p.tutorialDone);
        profile.SetFirstBattleComplete(p.firstBattleWon);
    }
    void Open(int scene) {
        Engine().LoadScene(scene);
        player_->Frames(1);
    }
    engine::Engine& Engine() { return run_->Engine(); }
    test_support::PlayerInput& Player() { return *player_; }
    int SceneNow() { return Engine().ActiveScene().BuildIndex(); }
    int Clicks() const {
        int n = 0;
        for (Constants::SoundIndex s : sounds_) n += s == Constants::SoundIndex::BUTTON_CLICK ? 1 : 0;
        return n;
    }

    std::vector<Constants::SoundIndex> sounds_;
    std::vector<Constants::MusicIndex> music_;
    std::vector<int> flagEvents_;

private:
    std::unique_ptr<test_support::PlayerInput> player_;
};

}  // namespace entry_test
