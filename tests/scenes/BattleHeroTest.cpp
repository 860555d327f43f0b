/*
 * Starts the first battle and then drives the hero itself, with scripted taps on the screen and
 * direct calls, to check how hero, weapons, status bar and weapon panel work together.
 * StartFirstWar brings the scene up to a started war and fills the fixture's pointers, which the
 * tests need before anything else. Hero events travel through HeroHooks; a test replaces a hook to
 * count or record them. Waiting is done in frames, sixty to a second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/PanelGameStart.h"
#include "battle/PanelHelp.h"
#include "battle/PanelStatusBar.h"
#include "battle/PanelWeaponSelect.h"
#include "data/HeroDataControl.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hero/Hero.h"
#include "hero/HeroHooks.h"
#include "hero/WeaponControl.h"
#include "weapons/WeaponMine.h"
#include "navigation/AreaData.h"
#include "scenes/BattleFixture.h"

using battle_test::BattleTest;
using Constants::WeaponTypesHero;

namespace {

class BattleHero : public BattleTest {
protected:
    // The hooks go first. Some tests install lambdas that refer to their own locals, which are
    // gone by now, so nothing in the base tear-down may reach them.
    void TearDown() override {
        HeroControl::HeroHooks::Reset();
        BattleTest::TearDown();
    }
    // The first battle up to a started war.
    void StartFirstWar() {
        // A test may boot earlier to change the hero's data before the battle is loaded; a second
        // boot would come on top of that.
        if (!booted_) Boot();
        Screen(1080, 1920);
        GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX = 100;
        LoadBattle();
        Game::PanelHelp::Instance()->closeButton->Click();
        Game::PanelGameStart::Instance()->startButton->Click();
        // As in any void helper, a failed ASSERT returns from here but lets the test go on, with
        // the pointers below still null.
        ASSERT_TRUE(control_->isWarStarted);
        hero_ = Engine().FindWithTag("Hero");
        ASSERT_NE(hero_, nullptr);
        weapons_ = hero_->GetComponent<HeroControl::WeaponControl>();
        ASSERT_NE(weapons_, nullptr);
        engine::Object* cam = Engine().FindWithTag("MainCamera");
        ASSERT_NE(cam, nullptr);
        camera_ = cam->GetComponent<engine::Camera>();
    }
    // Projects a world position and drops the depth, giving the point to tap. Needs camera_, so
    // StartFirstWar must have run.
    engine::Vec2 ScreenPoint(engine::Vec3 world) const {
        engine::Vec3 s = camera_->WorldToScreenPoint(world);
        return engine::Vec2(s.x, s.y);
    }

    // Hides the base method to remember that it ran. Calling BattleTest::Boot directly would leave
    // booted_ false, and StartFirstWar would boot once more.
    void Boot() {
        BattleTest::Boot();
        booted_ = true;
    }

    bool booted_ = false;
    // Scene objects that the fixture does not own, null until StartFirstWar has found them.
    engine::Object* hero_ = nullptr;
    HeroControl::WeaponControl* weapons_ = nullptr;
    engine::Camera* camera_ = nullptr;
};

TEST_F(BattleHero, TheTemplateHeroStandsArmedWithItsDoorsOpen) {
    StartFirstWar();
    EXPECT_NE(hero_->GetComponent<HeroControl::Hero>(), nullptr);
    EXPECT_NE(weapons_->touchControlPlane, nullptr);
    const auto& slots = GameData::HeroDataControl::Instance().HERO_DATA.WEAPON_SLOT_GUNS;
    ASSERT_FALSE(slots.empty());
    // The first gun slot decides the weapon in hand at the start; the weapon panel and the status
    // bar are compared with the same slot below.
    EXPECT_EQ(weapons_->activeWeaponType, slots.front());
    const auto& hooks = HeroControl::HeroHooks::Get();
    // A hook converts to false while nothing is assigned, so this shows that the loaded battle has
    // connected each one named here.
    EXPECT_TRUE(hooks.cameraHeroDeath && hooks.cameraShake && hooks.heroDefeat && hooks.showPanelDefeat &&
                hooks.showHitEffect && hooks.enableFlashbang && hooks.showGhostButton && hooks.setLifeText);
    EXPECT_TRUE(hooks.statusBarChangeWeapon && hooks.statusBarShot && hooks.statusBarRefreshIcon &&
                hooks.mineExplode && hooks.lockWeapons && hooks.weaponSelectHeroDeath && hooks.backToLastWeapon);
    auto* select = Game::PanelWeaponSelect::Instance();
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->activeWeapon, slots.front());
    EXPECT_EQ(select->weaponControl, weapons_);
    EXPECT_EQ(Game::PanelStatusBar::Instance()->WeaponControlHero, weapons_);
    EXPECT_EQ(Game::PanelStatusBar::Instance()->bulletDataCurrent.WEAPON_TYPE, slots.front());
    EXPECT_EQ(Game::PanelStatusBar::Instance()->lifeText->text,
              std::to_string(hero_->GetComponent<HeroControl::Hero>()->lifeCount))
        << "the hero told its lives at start";
    // Calls the hook by hand with another number, to show that it reaches the status bar's text
    // and that the earlier match was no leftover.
    hooks.setLifeText(2);
    EXPECT_EQ(Game::PanelStatusBar::Instance()->lifeText->text, "2");
}

TEST_F(BattleHero, ATapInTheFirstBattleFiresAndTheHeroStaysInTheArea) {
    StartFirstWar();
    Frames(30);
    const auto& slots = GameData::HeroDataControl::Instance().HERO_DATA.WEAPON_SLOT_GUNS;
    // The gun's place is searched for, so the test does not depend on the order of the slots.
    const auto handGun = std::find(slots.begin(), slots.end(), WeaponTypesHero::HAND_GUN);
    ASSERT_NE(handGun, slots.end());
    // ChangeWeapon takes a slot index, not a weapon type: a hand gun in the third slot gives 2.
    Game::PanelWeaponSelect::Instance()->ChangeWeapon(static_cast<int>(handGun - slots.begin()));
    Frames(30);
    ASSERT_EQ(weapons_->activeWeaponType, WeaponTypesHero::HAND_GUN);
    const int before = weapons_->Data(WeaponTypesHero::HAND_GUN).COUNT;
    ASSERT_GT(before, 0);
    const engine::Vec3 start = hero_->GetTransform().Position();
    int shots = 0;
    // Takes the place of the hook the battle installed, so in this test shots are counted here
    // instead of being passed to the status bar.
    HeroControl::HeroHooks::Get().statusBarShot = [&](const HeroControl::BulletData& data) {
        if (data.WEAPON_TYPE == WeaponTypesHero::HAND_GUN) ++shots;
    };
    // Ahead of the hero, clear of the HUD strips at the screen's edges.
    engine::Input::Of(Engine())->Script().Tap(Engine().GetTime().frameCount + 1, 0,
                                              ScreenPoint(start + engine::Vec3(0.0f, 0.0f, 3.0f)));
    // A whole second for a single tap, so a gun that kept firing would show up as more than one
    // shot.
    Frames(60);
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(weapons_->Data(WeaponTypesHero::HAND_GUN).COUNT, before - 1);

    Frames(120);
    const auto* area = AStar::AreaData::Instance();
    const engine::Vec3 p = hero_->GetTransform().Position();
    EXPECT_GE(p.x, area->WorldBottomLeft.x);
    EXPECT_LE(p.x, area->WorldTopRight.x);
    EXPECT_GE(p.z, area->WorldBottomLeft.z);
    EXPECT_LE(p.z, area->WorldTopRight.z);
    // Only the height is held to the start value; x and z may change as long as they stay within
    // the area.
    EXPECT_NEAR(p.y, start.y, 0.05f) << "the hero neither sinks nor flies";
}

TEST_F(BattleHero, TheLastBulletStartsTheReloadBarAndItRefillsTheMagazine) {
    StartFirstWar();
    auto* select = Game::PanelWeaponSelect::Instance();
    const auto& slots = GameData::HeroDataControl::Instance().HERO_DATA.WEAPON_SLOT_GUNS;
    const auto handGun = std::find(slots.begin(), slots.end(), WeaponTypesHero::HAND_GUN);
    ASSERT_NE(handGun, slots.end());
    select->ChangeWeapon(static_cast<int>(handGun - slots.begin()));
    Frames(30);
    // A reference to the live weapon data: setting COUNT below empties the magazine to one bullet,
    // and later reads see the reload's result.
    HeroControl::BulletData& data = weapons_->Data(WeaponTypesHero::HAND_GUN);
    data.COUNT = 1;
    ASSERT_GT(data.RELOAD_TIME, 0.0f);
    const engine::Vec3 at = hero_->GetTransform().Position() + engine::Vec3(0.0f, 0.0f, 3.0f);
    // The tap is scheduled for the coming frame, so it takes effect only once Frames runs.
    engine::Input::Of(Engine())->Script().Tap(Engine().GetTime().frameCount + 1, 0, ScreenPoint(at));
    // Kept short, so that the shot has been fired but the reload is still going on when it is
    // checked.
    Frames(10);
    ASSERT_EQ(data.COUNT, 0);
    auto* bar = Game::PanelStatusBar::Instance();
    Game::ReloadWeapons& reload = bar->Reload(WeaponTypesHero::HAND_GUN);
    EXPECT_TRUE(reload.IsReloading());
    EXPECT_FALSE(bar->ammunitionIcon->ActiveSelf());
    // Turns seconds into frames with five to spare: a reload of 1.5 seconds would wait 90 + 5 = 95
    // frames.
    Frames(static_cast<int>(data.RELOAD_TIME * 60.0f) + 5);
    EXPECT_FALSE(reload.IsReloading());
    EXPECT_EQ(data.COUNT, data.CAPACITY);
    EXPECT_TRUE(bar->ammunitionIcon->ActiveSelf());
    EXPECT_EQ(bar->bulletDataCurrent.COUNT, data.CAPACITY);
}

TEST_F(BattleHero, ALockerHitOnTheMineHolderForcesTheKnifeAndTheWeaponComesBack) {
    Boot();
    auto& data = GameData::HeroDataControl::Instance().HERO_DATA;
    // Set after booting and before the battle is loaded, so the hero comes with these guns in
    // slots 0, 1 and 2.
    data.WEAPON_SLOT_GUNS = {WeaponTypesHero::HAND_GUN, WeaponTypesHero::MACHINE_GUN, WeaponTypesHero::MINE};
    data.WEAPON_SLOT_LEVEL = 2;
    StartFirstWar();
    auto* select = Game::PanelWeaponSelect::Instance();
    ASSERT_NE(select->weaponMine, nullptr);
    ASSERT_NE(select->weaponMine->mineCreateArea, nullptr);
    std::vector<bool> lockMessages;
    HeroControl::HeroHooks::Get().sendEnemiesHeroLocked = [&](bool locked) { lockMessages.push_back(locked); };
    // Goes through slot 1 on the way to the mine, so that the machine gun is the weapon to come
    // back to, not the hand gun of slot 0.
    select->ChangeWeapon(1);
    select->ChangeWeapon(2);
    Frames(5);
    ASSERT_EQ(weapons_->activeWeaponType, WeaponTypesHero::MINE);
    EXPECT_TRUE(select->weaponMine->mineCreateArea->ActiveSelf());

    // A locker hit takes the weapons away rather than ending the war. The mine area, the knife and
    // the lock must all change within this call, as no frame follows before the checks.
    hero_->GetComponent<HeroControl::Hero>()->Death(Constants::BulletTypes::LOCKER);
    EXPECT_FALSE(select->weaponMine->mineCreateArea->ActiveSelf());
    EXPECT_EQ(weapons_->activeWeaponType, WeaponTypesHero::KNIFE);
    EXPECT_TRUE(select->isWeaponsLocked);
    EXPECT_FLOAT_EQ(select->weaponLockTime, 10.0f) << "the first battle's country locks for the shortest time";
    // 540 frames are nine seconds, still inside the lock of ten. The 65 that follow make 605,
    // about 10.08 seconds, just past its end.
    Frames(9 * 60);
    EXPECT_EQ(weapons_->activeWeaponType, WeaponTypesHero::KNIFE);
    Frames(65);
    EXPECT_FALSE(select->isWeaponsLocked);
    EXPECT_EQ(weapons_->activeWeaponType, WeaponTypesHero::MACHINE_GUN) << "the weapon before the mine";
    // Exactly one message for locking and one for unlocking, in that order; a repeated message
    // would lengthen the list.
    EXPECT_EQ(lockMessages, (std::vector<bool>{true, false}));
}

}  // namespace
