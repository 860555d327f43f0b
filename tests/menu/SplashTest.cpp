// The splash: where each kind of starting player is sent, the two seconds that a
// key or a touch cuts short, and the tracking-permission wait that nothing skips.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/CountriesDataControl.h"
#include "data/DeveloperSettings.h"
#include "data/SaveLoad.h"
#include "engine/input/Input.h"
#include "menu/EntryFixture.h"
#include "support/EntryRun.h"

namespace {

using entry_test::Progress;
using entry_test::SceneIndex;

class Splash : public entry_test::EntryTest {};

TEST_F(Splash, EachStartingPlayerIsSentWhereTheyBelongAfterTwoSeconds) {
    struct Case {
        Progress progress;
        int scene;
    };
    const std::vector<Case> cases = {
        {{false, false, false}, SceneIndex::FLAG_SELECTION},
        {{false, true, false}, SceneIndex::FLAG_SELECTION},
        {{false, false, true}, SceneIndex::FLAG_SELECTION},
        {{false, true, true}, SceneIndex::FLAG_SELECTION},
        {{true, false, false}, SceneIndex::TUTORIAL},
        {{true, false, true}, SceneIndex::TUTORIAL},
        {{true, true, false}, SceneIndex::GAME},
        {{true, true, true}, SceneIndex::MENU},
    };
    Boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flag " << c.progress.hasFlag << ", training " << c.progress.tutorialDone
                                        << ", first battle " << c.progress.firstBattleWon);
        SetProgress(c.progress);
        // Whatever a menu visit left selected before.
        GameData::HeroDataControl::Instance().SetSelectedCountryIndex(42);
        music_.clear();
        Open(SceneIndex::SPLASH);
        ASSERT_EQ(SceneNow(), SceneIndex::SPLASH);
        EXPECT_EQ(Menu::SplashControl::NextScene(), c.scene);
        Player().Frames(115);
        EXPECT_EQ(SceneNow(), SceneIndex::SPLASH) << "still within its two seconds";
        ASSERT_TRUE(test_support::WaitOutSplash(Player()));
        EXPECT_EQ(SceneNow(), c.scene);
        const int selected = GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX;
        if (c.scene == SceneIndex::GAME) {
            EXPECT_EQ(selected, Constants::GameConstants::TOTAL_TARGET_COUNTRY) << "the first battle, explicitly";
            EXPECT_EQ(music_, std::vector<Constants::MusicIndex>{Constants::MusicIndex::GAME});
        } else {
            EXPECT_EQ(selected, 42);
            EXPECT_TRUE(music_.empty());
        }
    }
}

TEST_F(Splash, AKeyOrATouchGoingDownSkipsTheRestOfTheWait) {
    struct Case {
        const char* name;
        void (*press)(test_support::PlayerInput&);
    };
    const std::vector<Case> cases = {
        {"space", [](test_support::PlayerInput& p) { p.PressKey(engine::Key::SPACE); }},
        {"escape", [](test_support::PlayerInput& p) { p.PressKey(engine::Key::ESCAPE); }},
        {"tap", [](test_support::PlayerInput& p) { p.TapAt(engine::Vec2(30.0f, 40.0f)); }},
        {"finger held down", [](test_support::PlayerInput& p) {
             p.In().FingerDown(3, engine::Vec2(600.0f, 300.0f));
             p.Frames(1);
         }},
    };
    Boot();
    SetProgress({true, true, true});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(SceneIndex::SPLASH);
        Player().Frames(20);
        ASSERT_EQ(SceneNow(), SceneIndex::SPLASH);
        c.press(Player());
        Player().Frames(1);
        EXPECT_EQ(SceneNow(), SceneIndex::MENU) << "well before two seconds";
        Player().In().CancelAll();
        Player().Frames(1);
    }
    // A finger already down before the splash opened never goes down on it.
    Player().In().FingerDown(5, engine::Vec2(100.0f, 100.0f));
    Player().Frames(1);
    Open(SceneIndex::SPLASH);
    Player().Frames(30);
    EXPECT_EQ(SceneNow(), SceneIndex::SPLASH);
    Player().In().FingerUp(5, engine::Vec2(100.0f, 100.0f));
    Player().Frames(2);
    EXPECT_EQ(SceneNow(), SceneIndex::SPLASH);
}

TEST_F(Splash, NothingSkipsThePendingTrackingQuestionAndItsAnswerStartsTheWait) {
    std::function<void()> answer;
    int asked = 0;
    Menu::SplashControl::TrackingPermission() = [&](std::function<void()> statusChanged) {
        ++asked;
        answer = std::move(statusChanged);
    };
    Boot();
    SetProgress({true, true, true});
    Open(SceneIndex::SPLASH);
    EXPECT_EQ(asked, 1);
    Player().TapAt(engine::Vec2(640.0f, 360.0f));
    Player().PressKey(engine::Key::SPACE);
    Player().Frames(4 * 60);
    EXPECT_EQ(SceneNow(), SceneIndex::SPLASH) << "taps, keys and time all wait for the answer";
    ASSERT_TRUE(answer);
    answer();
    Player().Frames(60);
    EXPECT_EQ(SceneNow(), SceneIndex::SPLASH) << "the two seconds start with the answer";
    ASSERT_TRUE(test_support::TapThroughSplash(Player()));
    EXPECT_EQ(SceneNow(), SceneIndex::MENU);

    // Asked once and answered: a later start does not ask again, and does not wait.
    Vossil::SaveLoad::Instance()->SetBool(Menu::SplashControl::TRACK_STATUS_KEY, true);
    Open(SceneIndex::SPLASH);
    EXPECT_EQ(asked, 1);
    ASSERT_TRUE(test_support::TapThroughSplash(Player()));
    EXPECT_EQ(SceneNow(), SceneIndex::MENU);
}

TEST_F(Splash, DeveloperSwitchesSkipTheFlagTheTrainingAndTheFirstBattleOnce) {
    struct Case {
        bool turkey, tutorial, firstBattle;
        int scene;
    };
    const std::vector<Case> cases = {
        {false, false, false, SceneIndex::FLAG_SELECTION},
        {true, false, false, SceneIndex::TUTORIAL},
        {true, true, false, SceneIndex::GAME},
        {true, true, true, SceneIndex::MENU},
        {false, true, true, SceneIndex::FLAG_SELECTION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.turkey << c.tutorial << c.firstBattle);
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
            std::filesystem::remove_all(entry.path());
        GameData::DataSetup setup;
        setup.developer = GameData::DeveloperSettings{};
        setup.developer->IsUseTurkeyFlag = c.turkey;
        setup.developer->IsTutorialCompleted = c.tutorial;
        setup.developer->IsFirstBattleCompleted = c.firstBattle;
        Boot(1280, 720, setup);
        auto& hero = GameData::HeroDataControl::Instance();
        const int gold = hero.HERO_DATA.GOLD;
        for (int start = 0; start < 2; ++start) {
            Open(SceneIndex::SPLASH);
            ASSERT_TRUE(test_support::TapThroughSplash(Player()));
            EXPECT_EQ(SceneNow(), c.scene);
        }
        const int turkey = GameData::CountriesDataControl::Instance().GetCountryIndexFromName("Turkey", true);
        ASSERT_GE(turkey, 0);
        EXPECT_EQ(hero.HERO_DATA.PLAYER_FLAG_INDEX, c.turkey ? turkey : -1);
        EXPECT_EQ(GameData::DefaultDataControl::Instance().IsTutorialCompleted, c.tutorial);
        EXPECT_EQ(GameData::DefaultDataControl::Instance().IsFirstBattleCompleted, c.firstBattle);
        EXPECT_EQ(hero.HERO_DATA.GOLD, gold + (c.firstBattle ? Constants::GameConstants::FIRST_BATTLE_GOLDS : 0))
            << "paid once over two starts";
        Stop();
    }
}

TEST_F(Splash, AFreshPlayerTapsOnToTheFlagSelection) {
    Boot(540, 960);
    Open(SceneIndex::SPLASH);
    ASSERT_TRUE(test_support::TapThroughSplash(Player()));
    EXPECT_EQ(SceneNow(), SceneIndex::FLAG_SELECTION);
    EXPECT_NE(Player().Find("Scroll Flags"), nullptr);
}

}  // namespace
