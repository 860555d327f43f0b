#pragma once
// A prepared data folder, the standard modules and the training scene; the
// battle and the menu are stand-ins that only record that they were loaded.
#include <string>

#include "battle/BattleHooks.h"
#include "data/DataTestSupport.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "engine/core/Engine.h"
#include "engine/platform/StandardModules.h"
#include "foundation/Constants.h"
#include "hero/HeroHooks.h"
#include "scenes/TrainingScene.h"
#include "support/TrainingRun.h"

namespace training_test {

class TrainingTest : public data_test::DataTest {
protected:
    void Boot(int width = 1280, int height = 720,
              Constants::ControlTypes control = Constants::ControlTypes::JOYSTICK_DYNAMIC) {
        Start();
        engine::AddStandardModules(Engine());
        Engine().SetScreenSize(width, height);
        GameData::DefaultDataControl::Instance().ControlType = control;
        Scenes::RegisterTrainingScene(Engine());
        for (int index : {Constants::SceneIndex::GAME, Constants::SceneIndex::MENU}) {
            Engine().RegisterScene(index, "Stand-in", [this, index](engine::Scene&) { loaded_ = index; });
        }
        Engine().LoadScene(Constants::SceneIndex::TUTORIAL);
        run_ = std::make_unique<test_support::TrainingRun>(Engine());
        ASSERT_TRUE(run_->WaitForScene());
    }
    void TearDown() override {
        run_.reset();
        HeroControl::HeroHooks::Reset();
        Game::BattleHooks::Reset();
        Stop();
    }
    engine::Engine& Engine() { return data_test::DataTest::run_->Engine(); }
    test_support::TrainingRun& Run() { return *run_; }
    // Frames until a stand-in scene is loaded; its index, or -1.
    int LoadedScene(int maxFrames = 30) {
        for (int i = 0; i < maxFrames && loaded_ < 0; ++i) Run().Hands().Frames(1);
        return loaded_;
    }

    // What a finished or skipped lesson must leave saved: read back from the files.
    void ExpectLessonOverSaved() {
        Start();
        const auto& hero = GameData::HeroDataControl::Instance().HERO_DATA;
        EXPECT_EQ(hero.WEAPON_SLOT_LEVEL, 1);
        ASSERT_GE(hero.WEAPON_SLOT_GUNS.size(), 3u);
        EXPECT_EQ(hero.WEAPON_SLOT_GUNS[1], Constants::WeaponTypesHero::NONE);
        EXPECT_EQ(hero.WEAPON_SLOT_GUNS[2], Constants::WeaponTypesHero::NONE);
        EXPECT_TRUE(GameData::DefaultDataControl::Instance().IsTutorialCompleted);
    }

    int loaded_ = -1;
    std::unique_ptr<test_support::TrainingRun> run_;
};

}  // namespace training_test
