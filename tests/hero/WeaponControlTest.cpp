/*
 * Runs the hero's weapon control in a small test scene. Each test begins the scene, then switches
 * weapons, fires or edits bullet records, and reads the outcome from those records, the weapon
 * models, the animator, the touch plane or the status bar hooks. Data(type) gives access to the
 * live record, so a count written through it is the one the next shot uses. Hooks that have to see
 * the first selection are installed before Begin, and effects that take time are checked only
 * after frames have run.
 */
#include <gtest/gtest.h>

#include "hero/HeroTestScene.h"

using namespace heroTest;

TEST(WeaponControl, BulletDataFromTheUpgradeRecords) {
    HeroTestScene s;
    s.Begin();
    const auto& hand = s.weapons->Data(WeaponTypesHero::HAND_GUN);
    EXPECT_FLOAT_EQ(hand.SPEED, 20.0f);
    EXPECT_EQ(hand.COUNT, 6);
    EXPECT_EQ(hand.CAPACITY, 6);
    EXPECT_FLOAT_EQ(hand.RELOAD_TIME, 1.5f);
    EXPECT_FLOAT_EQ(s.weapons->Data(WeaponTypesHero::SHOT_GUN).RANGE, 6.0f);
    const auto& freeze = s.weapons->Data(WeaponTypesHero::FREEZE_CIRCLE);
    EXPECT_EQ(freeze.COUNT, 1);
    EXPECT_FLOAT_EQ(freeze.RANGE, 6.0f);
    EXPECT_FLOAT_EQ(freeze.EFFECT_TIME, 5.0f);
    EXPECT_EQ(s.weapons->Data(WeaponTypesHero::MISSILE_RAIN).MISSILE_COUNT, 8);
    EXPECT_EQ(s.weapons->Data(WeaponTypesHero::GRENADE).COUNT, 5);
    EXPECT_EQ(s.weapons->Data(WeaponTypesHero::MINE).COUNT, 3);
    // The position of a record in bulletDatas must equal the number of its weapon type, so a
    // record added out of enum order fails here even if its values are right.
    for (size_t i = 0; i < s.weapons->bulletDatas.size(); ++i) {
        EXPECT_EQ(static_cast<size_t>(s.weapons->bulletDatas[i].WEAPON_TYPE), i);
    }
}

TEST(WeaponControl, EmptyMagazinePlaysTheEmptySoundAndFiresNothing) {
    HeroTestScene s;
    s.Begin(WeaponTypesHero::MACHINE_GUN);
    s.weapons->Data(WeaponTypesHero::MACHINE_GUN).COUNT = 0;
    // The tap is scripted for the frame after the current one, at the screen point of a spot five
    // units along z. The 12 frames that follow give it time to become an attempt to shoot.
    s.Script().Tap(s.Frame() + 1, 0, s.Screen(Vec3(0, 0, 5)));
    s.Frames(12);
    EXPECT_EQ(s.CountSound(WarSoundIndex::GUN_EMPTY), 1);
    EXPECT_TRUE(s.Bullets().empty());
    EXPECT_FALSE(s.swipe->IsShooting) << "nothing fired: the shooting state ends at once";
    EXPECT_FALSE(s.anim->IsShotRunning());
}

TEST(WeaponControl, ReloadFillsTheMagazineEvenWithAnotherWeaponInHand) {
    HeroTestScene s;
    std::vector<std::pair<WeaponTypesHero, int>> shots;
    // Each call stores the type and the count at that moment. The last entry reads 0 after six
    // shots from a magazine of 6, so the hook has to run after the count is lowered.
    HeroControl::HeroHooks::Get().statusBarShot = [&](const HeroControl::BulletData& d) {
        shots.emplace_back(d.WEAPON_TYPE, d.COUNT);
    };
    s.Begin(WeaponTypesHero::HAND_GUN);
    for (int i = 0; i < 6; ++i) {
        // Availability is set by hand before each shot because no frames run inside this loop.
        s.weapons->IsFireAvailable = true;
        ASSERT_TRUE(s.weapons->Shot(Vec3(0, 1.2f, 5)));
    }
    EXPECT_EQ(shots.back(), std::make_pair(WeaponTypesHero::HAND_GUN, 0));
    // An integer selects by slot, and slot 1 is the machine gun here; the overload taking a weapon
    // type names the weapon directly.
    s.weapons->SetActiveWeapon(1);
    EXPECT_EQ(s.weapons->activeWeaponType, WeaponTypesHero::MACHINE_GUN);
    // The reload goes by the weapon it is given, not by the one in hand: the hand gun goes from 0
    // back to 6 while the machine gun keeps its 30.
    s.weapons->WeaponReloaded(WeaponTypesHero::HAND_GUN);
    EXPECT_EQ(s.weapons->Data(WeaponTypesHero::HAND_GUN).COUNT, 6);
    EXPECT_EQ(s.weapons->Data(WeaponTypesHero::MACHINE_GUN).COUNT, 30);
}

TEST(WeaponControl, TrainingNeverCountsDown) {
    HeroTestScene s;
    s.Begin(WeaponTypesHero::MACHINE_GUN);
    s.weapons->IsTutorial = true;
    // Forty shots are more than the magazine of 30, so a weapon that still counted down would run
    // dry before the loop ends.
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(s.weapons->Shot(Vec3(0, 1.2f, 5)));
    EXPECT_EQ(s.weapons->Data(WeaponTypesHero::MACHINE_GUN).COUNT, 30);
}

TEST(WeaponControl, WeaponModelsLayersAndTouchPlane) {
    HeroTestScene s;
    s.Begin(WeaponTypesHero::KNIFE);
    EXPECT_TRUE(s.weapons->weapons[0]->ActiveSelf());
    EXPECT_FALSE(s.weapons->weapons[1]->ActiveSelf());
    EXPECT_NEAR(s.animator->GetLayerWeight(static_cast<int>(Constants::HeroAnimationLayers::KNIFE)), 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(s.plane->GetTransform().Position().y, 0.0f);

    s.weapons->SetActiveWeapon(WeaponTypesHero::GAUSS_GUN);
    EXPECT_TRUE(s.weapons->weapons[4]->ActiveSelf());
    EXPECT_FALSE(s.weapons->weapons[0]->ActiveSelf());
    // The angle to the identity gives only the size of the turn, so this checks an offset of 2 but
    // not the axis it is made around.
    EXPECT_NEAR(engine::Angle(s.weapons->heroBody->LocalRotation(), engine::QUAT_IDENTITY), 2.0f, 1e-2f);
    s.Frames(10);
    EXPECT_FLOAT_EQ(s.plane->GetTransform().Position().y, 0.0f) << "the plane moves after 0.25 s";
    // The delay ends between the 10th and the 20th frame: after 10 the plane is still at ground
    // height, after 20 it is level with the bullet source.
    s.Frames(10);
    EXPECT_NEAR(s.plane->GetTransform().Position().y, s.weapons->weapon->BulletSourcePosition().y, 1e-4f);
    const int gauss = static_cast<int>(Constants::HeroAnimationLayers::GAUSS_GUN);
    const int knife = static_cast<int>(Constants::HeroAnimationLayers::KNIFE);
    EXPECT_NEAR(s.animator->GetLayerWeight(gauss), 1.0f, 1e-6f);
    EXPECT_NEAR(s.animator->GetLayerWeight(knife), 0.0f, 1e-6f);
    EXPECT_NEAR(engine::Angle(s.weapons->heroBody->LocalRotation(), engine::QUAT_IDENTITY), 2.0f, 1e-2f);

    // The grenade keeps the gun's layer and model; the plane goes back to the ground.
    s.weapons->SetActiveWeapon(WeaponTypesHero::GRENADE);
    s.Frames(20);
    EXPECT_NEAR(s.animator->GetLayerWeight(gauss), 1.0f, 1e-6f);
    EXPECT_TRUE(s.weapons->weapons[4]->ActiveSelf());
    EXPECT_EQ(s.plane->GetTransform().Position(), Vec3(0.0f));
    // The animation side does learn of the grenade, even though the layer weight and the visible
    // model remain those of the gauss gun.
    EXPECT_EQ(s.anim->activeWeaponType, WeaponTypesHero::GRENADE);
}

TEST(WeaponControl, MinesAndGrenadesAddedBack) {
    HeroTestScene s;
    s.Begin();
    s.weapons->AddMine();
    s.weapons->AddMine();
    EXPECT_EQ(s.weapons->Data(WeaponTypesHero::MINE).COUNT, 5) << "a mine comes back above capacity";
    s.weapons->Data(WeaponTypesHero::GRENADE).COUNT = 1;
    // The amount is added to what is left, so 1 + 3 gives 4.
    s.weapons->AddGrenade(3);
    EXPECT_EQ(s.weapons->Data(WeaponTypesHero::GRENADE).COUNT, 4);
}

TEST(WeaponControl, MineAreaShowsWhileTheMineIsInHand) {
    HeroTestScene s;
    s.Begin(WeaponTypesHero::HAND_GUN);
    // front() needs a WeaponMine to exist as soon as the scene has begun, even with the hand gun
    // selected. The same area object is then watched through both switches.
    auto* area = s.engine.FindObjectsOfType<GameWeapons::WeaponMine>().front()->mineCreateArea;
    EXPECT_FALSE(area->ActiveSelf());
    s.weapons->SetActiveWeapon(WeaponTypesHero::MINE);
    EXPECT_TRUE(area->ActiveSelf());
    // The weapon lock forces the knife: the area goes.
    s.weapons->SetActiveWeapon(WeaponTypesHero::KNIFE);
    EXPECT_FALSE(area->ActiveSelf());
    EXPECT_EQ(s.weapons->activeWeaponType, WeaponTypesHero::KNIFE);
}

TEST(WeaponControl, RegistersWithTheStatusBarAndSelectsBySlot) {
    HeroTestScene s;
    HeroControl::WeaponControl* registered = nullptr;
    std::vector<WeaponTypesHero> shown;
    // Both hooks go in before Begin, because registration and the first selection happen during
    // it; set later, they would miss the KNIFE entry expected below.
    HeroControl::HeroHooks::Get().registerWeaponControl = [&](HeroControl::WeaponControl& w) { registered = &w; };
    HeroControl::HeroHooks::Get().statusBarChangeWeapon = [&](const HeroControl::BulletData& d) {
        shown.push_back(d.WEAPON_TYPE);
    };
    s.Begin(WeaponTypesHero::KNIFE);
    EXPECT_EQ(registered, s.weapons);
    s.weapons->SetActiveWeapon(1);
    s.weapons->SetActiveWeapon(0);
    s.weapons->SetActiveWeapon(5);  // no such slot: nothing changes
    EXPECT_EQ(shown, (std::vector<WeaponTypesHero>{WeaponTypesHero::KNIFE, WeaponTypesHero::MACHINE_GUN,
                                                    WeaponTypesHero::HAND_GUN}));
    EXPECT_EQ(s.weapons->activeWeaponType, WeaponTypesHero::HAND_GUN);
}
