#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "battle/PanelStatusBar.h"
#include "data/CountriesDataControl.h"
#include "battle/PanelWeaponSelect.h"
#include "engine/ui/Text.h"
#include "hero/WeaponControl.h"
#include "scenes/HeroTemplates.h"
#include "tutorial/TutorialTriggers.h"
#include "tutorial/TrainingFixture.h"

using Constants::ControlTypes;
using Constants::SceneIndex;
using Point = test_support::TrainingRun::Point;
using training_test::TrainingTest;

namespace {

struct Played {
    int width;
    int height;
    ControlTypes control;
};

class TrainingPlayed : public TrainingTest, public ::testing::WithParamInterface<Played> {};

// The whole lesson by touches: every stage's message, then CONTINUE starts the first battle.
TEST_P(TrainingPlayed, EndsInTheFirstBattle) {
    const Played p = GetParam();
    Boot(p.width, p.height, p.control);
    auto& panel = Run().Panel();
    ASSERT_TRUE(Run().PlayTo(Point::WELCOME));
    ASSERT_TRUE(Run().Hands().RunUntil([&] { return panel.buttonTap->ActiveInHierarchy(); }, 120, "welcome"));
    EXPECT_EQ(panel.TMPMessageHeaderCenter->text, "WELCOME TO\nTRAINING!");
    EXPECT_EQ(panel.TMPMessageDescriptionCenter->text, "TAP FOR START");
    // The lesson lends the hero the machine gun and the grenade.
    EXPECT_EQ(GameData::HeroDataControl::Instance().HERO_DATA.WEAPON_SLOT_LEVEL, 2);

    ASSERT_TRUE(Run().PlayTo(Point::MOVE_LESSON));
    EXPECT_EQ(panel.TMPMessageHeaderTop->text, "MOVE");
    EXPECT_EQ(panel.TMPMessageDescriptionTop->text, "TAP AND USE JOYSTICK");
    EXPECT_NE(Run().Control().fingerAnimate.Get(), nullptr);
    ASSERT_TRUE(Run().PlayTo(Point::AT_DESTINATION_0));
    EXPECT_EQ(panel.TMPMessageHeaderCenter->text, "WELL DONE!\nTRY SHOT TO TARGETS");
    ASSERT_TRUE(Run().PlayTo(Point::FIRST_TARGETS));
    EXPECT_EQ(panel.shownTopMessage, 2);
    ASSERT_TRUE(Run().PlayTo(Point::AT_DESTINATION_1));
    EXPECT_EQ(panel.TMPMessageHeaderCenter->text, "GOOD!\nNOW TRY MULTITOUCH");
    ASSERT_TRUE(Run().PlayTo(Point::TWO_FINGERS));
    EXPECT_EQ(panel.TMPMessageHeaderTop->text, "MOVE & SHOT");
    ASSERT_TRUE(Run().PlayTo(Point::AT_DESTINATION_2));
    EXPECT_EQ(panel.TMPMessageHeaderCenter->text, "EXCELLENT!\nNOW CHANGE WEAPON");
    EXPECT_TRUE(panel.arrowIconButtonWeaponSelected->ActiveSelf());
    ASSERT_TRUE(Run().PlayTo(Point::MACHINE_GUN));
    EXPECT_EQ(Run().Hero().GetComponent<HeroControl::WeaponControl>()->activeWeaponType,
              Constants::WeaponTypesHero::MACHINE_GUN);
    EXPECT_EQ(panel.TMPMessageHeaderTop->text, "KILL TARGETS");
    ASSERT_TRUE(Run().PlayTo(Point::MACHINE_GUN_TARGETS));
    EXPECT_EQ(panel.TMPMessageHeaderCenter->text, "PERFECT!\nNOW TRY GRENADE");

    // The second press of the weapon-select button teaches the grenade; later presses change nothing.
    Run().Hands().Tap(*panel.buttonWeaponSelected);
    EXPECT_EQ(panel.shownCenterMessage, 6);
    auto state = [&] {
        return std::vector<bool>{panel.arrowIconButtonWeaponSelected->ActiveSelf(),
                                 panel.arrowIconMachineGun->ActiveSelf(), panel.arrowIconGrenade->ActiveSelf(),
                                 panel.allWeapons[1]->interactable, panel.allWeapons[2]->interactable,
                                 panel.buttonWeaponSelected->interactable};
    };
    const std::vector<bool> afterSecond = state();
    EXPECT_EQ(afterSecond, (std::vector<bool>{false, false, true, false, true, true}));
    for (int extra = 0; extra < 2; ++extra) Run().Hands().Tap(*panel.buttonWeaponSelected);
    EXPECT_EQ(state(), afterSecond);
    EXPECT_EQ(panel.shownCenterMessage, 6);
    EXPECT_EQ(panel.buttonWeaponSelectedClickIndex, 4);

    ASSERT_TRUE(Run().PlayTo(Point::GRENADE));
    EXPECT_EQ(panel.TMPMessageHeaderTop->text, "THROW GRENADE");
    ASSERT_TRUE(Run().PlayTo(Point::COMPLETE));
    EXPECT_EQ(panel.TMPMessageHeaderCenter->text, "TRAINING COMPLETE!");
    EXPECT_EQ(panel.TMPMessageDescriptionCenter->text, "YOU ARE READY FOR WAR!");
    EXPECT_FALSE(panel.buttonSkip->ActiveInHierarchy());
    EXPECT_EQ(Game::PanelStatusBar::Instance()->killedEnemyCount, 22);

    ASSERT_TRUE(Run().PressContinue());
    EXPECT_EQ(LoadedScene(), SceneIndex::GAME);
    EXPECT_EQ(GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX, 100);
    ExpectLessonOverSaved();
}

INSTANTIATE_TEST_SUITE_P(Schemes, TrainingPlayed,
                         ::testing::Values(Played{1280, 720, ControlTypes::JOYSTICK_DYNAMIC},
                                           Played{540, 960, ControlTypes::SWIPE}),
                         [](const auto& info) { return info.index == 0 ? "JoystickLandscape" : "SwipePortrait"; });

class TrainingSkipped : public TrainingTest, public ::testing::WithParamInterface<Point> {};

// Wherever the player skips, the lent slots go back and the first battle starts.
TEST_P(TrainingSkipped, LeavesTheSlotsResetAndStartsTheFirstBattle) {
    Boot();
    ASSERT_TRUE(Run().PlayTo(GetParam()));
    ASSERT_TRUE(Run().Skip());
    EXPECT_EQ(Engine().GetTime().timeScale, 1.0f);
    EXPECT_EQ(LoadedScene(), SceneIndex::GAME);
    EXPECT_EQ(GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX, 100);
    ExpectLessonOverSaved();
}

INSTANTIATE_TEST_SUITE_P(Points, TrainingSkipped,
                         ::testing::Values(Point::MOVE_LESSON, Point::SHOT_LESSON, Point::TWO_FINGERS,
                                           Point::AT_DESTINATION_2, Point::MACHINE_GUN));

TEST_F(TrainingTest, AWonFirstBattleSendsTheSkipperToTheMenu) {
    Boot();
    GameData::CountriesDataControl::Instance().FirstBattleWon();
    ASSERT_TRUE(Run().PlayTo(Point::MOVE_LESSON));
    ASSERT_TRUE(Run().Skip());
    EXPECT_EQ(LoadedScene(), SceneIndex::MENU);
    ExpectLessonOverSaved();
}

// The skip dialog stops the clock: a step due 2.2 s after the tap waits for RESUME.
TEST_F(TrainingTest, TheSkipDialogHoldsTheTimedSteps) {
    Boot();
    auto& panel = Run().Panel();
    ASSERT_TRUE(Run().TapTapButton());
    ASSERT_TRUE(Run().OpenSkipDialog());
    Run().Hands().Frames(6 * 60);
    EXPECT_FALSE(panel.buttonTap->ActiveInHierarchy());
    EXPECT_EQ(panel.shownTopMessage, -1);
    EXPECT_EQ(Run().Control().fingerAnimate.Get(), nullptr);
    Run().Hands().Tap(*Tutorial::PanelSkip::Instance()->resumeButton);
    EXPECT_EQ(Engine().GetTime().timeScale, 1.0f);
    EXPECT_FALSE(Tutorial::PanelSkip::Instance()->IsShown());
    // The 0.5 s and 2.2 s steps come, counted from the tap, as if the pause had not been.
    int frames = 0;
    while (!panel.buttonTap->ActiveInHierarchy() && frames < 300) {
        Run().Hands().Frames(1);
        ++frames;
    }
    EXPECT_EQ(panel.shownTopMessage, 0);
    EXPECT_NE(Run().Control().fingerAnimate.Get(), nullptr);
    // About 2.2 s less the few frames of the taps before the pause.
    EXPECT_GT(frames, 100);
    EXPECT_LT(frames, 140);
}

// The volumes at the first destination fire once; walking back changes nothing, and
// a destination not shown yet does not use up its step.
TEST_F(TrainingTest, AVolumeFiresOnce) {
    Boot();
    auto& panel = Run().Panel();
    ASSERT_TRUE(Run().PlayTo(Point::SHOT_LESSON));
    ASSERT_TRUE(Run().TapTapButton());
    const int tapIndex = panel.buttonTapIndex;
    // Over to the second destination before it is shown, and back through the first.
    ASSERT_TRUE(Run().WalkTo(1));
    ASSERT_TRUE(Run().WalkTo(0));
    Run().Hands().Frames(90);
    EXPECT_EQ(panel.shownCenterMessage, -1);
    EXPECT_FALSE(panel.buttonTap->ActiveInHierarchy());
    EXPECT_EQ(panel.buttonTapIndex, tapIndex);
    EXPECT_FALSE(Run().Control().inputControl->IsPause);
    for (auto* v : Engine().FindObjectsOfType<Tutorial::TutorialTriggers>()) {
        if (v->destinationIndex == 1) {
            EXPECT_FALSE(v->isTriggered) << "a volume of destination 1 fired early";
        }
    }
    // The second destination still works when its turn comes.
    ASSERT_TRUE(Run().ShootGroup(0));
    ASSERT_TRUE(Run().WalkTo(1));
    ASSERT_TRUE(Run().Hands().RunUntil([&] { return panel.shownCenterMessage == 2; }, 60, "the multitouch step"));
}

// A standing target takes a bullet and a blast in the same moment: it falls once, counts once.
TEST_F(TrainingTest, ATargetCountsOnce) {
    Boot();
    auto& panel = Run().Panel();
    ASSERT_TRUE(Run().PlayTo(Point::SHOT_LESSON));
    ASSERT_TRUE(Run().TapTapButton());
    Tutorial::TTarget* target = Run().FirstStanding(0);
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(Run().Hands().RunUntil([&] { return target->IsShown() && !Run().Control().inputControl->IsPause; },
                                       120, "the first targets"));
    // A grenade's blast right at it, and a bullet's hit in the same frame.
    const engine::Vec3 at = target->GetTransform().Position();
    Engine().Instantiate(*Scenes::HeroTemplates::GrenadeExplosion(), at + engine::Vec3(0.0f, 0.0f, -0.5f),
                         engine::QUAT_IDENTITY);
    target->Death(Constants::BulletTypes::HAND_GUN);
    Run().Hands().Frames(3);
    EXPECT_TRUE(target->isDeath);
    EXPECT_EQ(panel.deathTargetCount, 1);
    EXPECT_EQ(Game::PanelStatusBar::Instance()->killedEnemyCount, 1);
    // Shots at the fallen board go through where it stood.
    const engine::Vec2 aim = Run().Screen(at + engine::Vec3(0.0f, 1.1f, 0.0f));
    for (int shot = 0; shot < 4; ++shot) {
        Run().Hands().TapAt(aim, 1);
        Run().Hands().Frames(20);
    }
    EXPECT_EQ(panel.deathTargetCount + panel.targetCountIndex * 3, 1);
}

// The same seed, screen and touches play the same lesson.
TEST_F(TrainingTest, ASeededRunReplaysTheSame) {
    auto play = [this] {
        Boot();
        EXPECT_TRUE(Run().PlayTo(Point::FIRST_TARGETS));
        const engine::Vec3 at = Run().Hero().GetTransform().Position();
        std::vector<float> trace{at.x, at.y, at.z, static_cast<float>(Engine().GetTime().frameCount)};
        TearDown();
        return trace;
    };
    const std::vector<float> first = play();
    const std::vector<float> second = play();
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

}  // namespace
