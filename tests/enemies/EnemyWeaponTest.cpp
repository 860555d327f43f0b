/*
 * Checks which guns a soldier keeps, when it may fire again, and how its animator layers follow
 * the gun in hand, up to the fall of the dead. The share of single shots in the country data is
 * set first, because a soldier chooses its guns from it when it starts. The tests then spawn
 * soldiers, step frames and compare three views of one choice: the weapon list in WeaponControl,
 * the guns shown in the scene and the layer weights of the animator. The lock tests swap guns
 * through the creator, while the animation tests call EnemyAnimation directly.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "ActingEnemyFixture.h"
#include "data/GameDataControl.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorPose.h"
#include "weapons/WeaponEnemy.h"

using namespace enemy_test;
using Constants::BulletTypes;
using Constants::EnemyAnimationLayers;
using Constants::WeaponTypesEnemy;
using EnemyControl::WeaponControl;

namespace {

class EnemyWeapons : public ActingEnemyTest {
protected:
    // The first battle fights with the data of country 99.
    static void SetSingleShotPercent(int percent) {
        // Writes into the shared game data, so the value holds for every later spawn until it is
        // set again. The tests use just the two ends, 99 for a single shot and 0 for multishot,
        // which leave nothing to chance.
        GameData::GameDataControl::Instance().COUNTRIES[99].SINGLE_SHOT_MULTI_SHOT_PERCENT = percent;
    }

    static float LayerWeight(EnemyControl::BaseEnemy& e, EnemyAnimationLayers layer) {
        return e.enemyAnimation->anim->GetLayerWeight(static_cast<int>(layer));
    }
};

}  // namespace

TEST_F(EnemyWeapons, EachKindKeepsItsGunsAndTheSingleShotShareDecidesTheOrdinaryOne) {
    struct Case {
        EnemyTypes kind;
        int singleShotPercent;
        std::vector<int> slots;  // kept, in order; the first is in hand
        BulletTypes bullet;
        EnemyAnimationLayers layer;
    } cases[] = {
        // The roll 1 ... 99 never beats 99, and always beats 0.
        {EnemyTypes::ROOKIE, 99, {0}, BulletTypes::HAND_GUN, EnemyAnimationLayers::HAND_GUN},
        {EnemyTypes::GHOST, 99, {0}, BulletTypes::HAND_GUN, EnemyAnimationLayers::HAND_GUN},
        {EnemyTypes::NORMAL, 0, {1}, BulletTypes::MACHINE_GUN, EnemyAnimationLayers::MACHINE_GUN},
        {EnemyTypes::SMOKER, 0, {1}, BulletTypes::MACHINE_GUN, EnemyAnimationLayers::MACHINE_GUN},
        {EnemyTypes::LOCKER, 99, {4, 0}, BulletTypes::LOCKER, EnemyAnimationLayers::MACHINE_GUN},
        {EnemyTypes::FLASHBANG, 0, {5, 1}, BulletTypes::FLASHBANG, EnemyAnimationLayers::MACHINE_GUN},
        {EnemyTypes::FREEZER, 99, {3}, BulletTypes::FREEZER, EnemyAnimationLayers::BASE},
        {EnemyTypes::SNIPER, 99, {2}, BulletTypes::SNIPER_GUN, EnemyAnimationLayers::MACHINE_GUN},
        {EnemyTypes::BOSS, 99, {1}, BulletTypes::MACHINE_GUN, EnemyAnimationLayers::MACHINE_GUN},
    };
    // Kinds with a special gun keep two entries, the special one first: a LOCKER at 99 keeps slot
    // 4, then the hand gun in slot 0 that the share chose. The BOSS keeps the machine gun even at
    // 99.
    float x = -5.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Constants::EnumName(c.kind)) + " at " + std::to_string(c.singleShotPercent) +
                     "%");
        SetSingleShotPercent(c.singleShotPercent);
        EnemyControl::BaseEnemy& enemy = Spawn(c.kind, Vec3(x, 0.0f, -8.0f));
        x += 1.2f;
        // Discarded weapons are destroyed: keep only what is compared later.
        const std::array<GameWeapons::WeaponEnemy*, WeaponControl::SLOT_COUNT> all =
            enemy.weaponControl->weapons;
        // Read before the first frame, because kinds such as the SNIPER discard slot 0 and all[0]
        // can no longer be followed afterwards.
        engine::Transform* handSource = all[0]->bulletSourcePoint;
        Frame();
        // Gives the layer fade, which takes a tenth of a second, time to end before the weight is
        // checked.
        for (int i = 0; i < 6; ++i)
            Frame();
        WeaponControl& w = *enemy.weaponControl;
        // The flag follows the share and not the gun: the BOSS at 99 holds a machine gun while the
        // flag is false.
        EXPECT_EQ(enemy.F.IS_MULTISHOT_ENABLE, c.singleShotPercent == 0);
        EXPECT_EQ(enemy.enemyAnimation->anim->GetBool("IsMultishot"), enemy.F.IS_MULTISHOT_ENABLE);
        ASSERT_EQ(w.weaponsUsing.size(), c.slots.size());
        for (size_t i = 0; i < c.slots.size(); ++i) {
            // Position matters as well as membership, because entry 0 is the gun in hand and a
            // second entry is the ordinary gun held in reserve.
            EXPECT_EQ(w.weaponsUsing[i].WEAPON, all[static_cast<size_t>(c.slots[i])]) << "kept entry " << i;
            EXPECT_GT(w.weaponsUsing[i].BULLET_SPEED, 0.0f);
        }
        EXPECT_EQ(enemy.F.BULLET_TYPE, c.bullet);
        EXPECT_EQ(w.weapon, all[static_cast<size_t>(c.slots[0])]);
        // Holds for every row, also where the hand gun has been discarded or hidden: its source
        // point stays the one to aim from.
        EXPECT_EQ(w.BulletSource, handSource) << "aims from the hand";
        // Only the gun in hand is drawn; the discarded ones have lost their weapon.
        for (int slot = 0; slot < WeaponControl::SLOT_COUNT; ++slot) {
            const bool kept = std::find(c.slots.begin(), c.slots.end(), slot) != c.slots.end();
            EXPECT_EQ(w.weapons[static_cast<size_t>(slot)] != nullptr, kept) << "slot " << slot;
            // Searched by object name, because a discarded slot in w.weapons is null. The gun
            // object outlives its weapon component, so it is still found, though hidden.
            engine::Transform* gun = enemy.GetTransform().FindDeep(slot == 0   ? "Hand Gun"
                                                                   : slot == 1 ? "Machine Gun"
                                                                   : slot == 2 ? "Sniper Gun"
                                                                   : slot == 3 ? "Freeze Gun"
                                                                   : slot == 4 ? "Locker Gun"
                                                                               : "Flash Gun");
            ASSERT_NE(gun, nullptr);
            // A kept gun may be hidden too: slot 0 of the LOCKER at 99 is in the list but not
            // shown, since slot 4 is in hand.
            EXPECT_EQ(gun->GetGameObject().ActiveInHierarchy(), slot == c.slots[0]) << "slot " << slot;
            if (!kept) {
                EXPECT_EQ(gun->GetGameObject().GetComponent<GameWeapons::WeaponEnemy>(), nullptr);
            }
        }
        // The FREEZER row names BASE because it has no weapon layer to raise, so there is no
        // weight to compare.
        if (c.layer != EnemyAnimationLayers::BASE) {
            EXPECT_FLOAT_EQ(LayerWeight(enemy, c.layer), 1.0f);
        }
        enemy.Death(BulletTypes::HAND_GUN);
    }
}

TEST_F(EnemyWeapons, ALockerCreatedUnderALockStartsWithItsOrdinaryGunAndGetsItsOwnBack) {
    // Makes the hand gun the ordinary gun of both kinds, which the checks below rely on.
    SetSingleShotPercent(99);
    // Sent before either soldier exists, so the creator has to hand the lock on to soldiers it
    // makes later.
    creator->SendEnemiesHeroLocked(true);
    EnemyControl::BaseEnemy& locker = Spawn(EnemyTypes::LOCKER, Vec3(-2.0f, 0.0f, -8.0f));
    EnemyControl::BaseEnemy& flash = Spawn(EnemyTypes::FLASHBANG, Vec3(2.0f, 0.0f, -8.0f));
    ASSERT_TRUE(locker.F.IS_HERO_LOCKED);
    Frame();
    struct Expect {
        EnemyControl::BaseEnemy* enemy;
        BulletTypes special;
        const char* specialGun;
    } both[] = {{&locker, BulletTypes::LOCKER, "Locker Gun"}, {&flash, BulletTypes::FLASHBANG, "Flash Gun"}};
    auto shown = [](EnemyControl::BaseEnemy& e, const char* name) {
        return e.GetTransform().FindDeep(name)->GetGameObject().ActiveInHierarchy();
    };
    for (const Expect& x : both) {
        SCOPED_TRACE(std::string(Constants::EnumName(x.enemy->enemyType)));
        EXPECT_EQ(x.enemy->F.BULLET_TYPE, BulletTypes::HAND_GUN);
        EXPECT_TRUE(shown(*x.enemy, "Hand Gun"));
        EXPECT_FALSE(shown(*x.enemy, x.specialGun));
        // The list order does not change under a lock. Index 0 is still the special gun and only
        // the selection moves to the ordinary gun at index 1.
        EXPECT_EQ(x.enemy->weaponControl->selectedWeaponIndex, 1);
    }
    // No frame is stepped before the checks, so the guns must be swapped inside this call.
    creator->SendEnemiesHeroLocked(false);
    for (const Expect& x : both) {
        SCOPED_TRACE(std::string(Constants::EnumName(x.enemy->enemyType)));
        EXPECT_EQ(x.enemy->F.BULLET_TYPE, x.special);
        EXPECT_FALSE(shown(*x.enemy, "Hand Gun"));
        EXPECT_TRUE(shown(*x.enemy, x.specialGun));
        EXPECT_EQ(x.enemy->weaponControl->weapon, x.enemy->weaponControl->weaponsUsing[0].WEAPON);
    }
    // A second lock shows that the swap can be repeated and was not used up by the first.
    creator->SendEnemiesHeroLocked(true);
    EXPECT_EQ(locker.F.BULLET_TYPE, BulletTypes::HAND_GUN)
        << "and the ordinary one again under the next lock";
}

TEST_F(EnemyWeapons, AHandGunIsReadyAgainOnlyWhenItsBulletLandsAMachineGunAlways) {
    // The wall is 14 units wide, so it stands in front of both shooters, at x -2 and x 2.
    Wall(Vec3(0.0f, 0.0f, 0.0f), Vec3(14.0f, 3.0f, 0.5f));
    for (int percent : {99, 0}) {
        const bool isMultishot = percent == 0;
        SCOPED_TRACE(isMultishot ? "machine gun" : "hand gun");
        SetSingleShotPercent(percent);
        EnemyControl::BaseEnemy& enemy =
            Soldier(EnemyTypes::NORMAL, Vec3(isMultishot ? 2.0f : -2.0f, 0.0f, -4.0f));
        ASSERT_TRUE(enemy.F.IS_FIRE_AVAILABLE);
        WeaponControl& w = *enemy.weaponControl;
        // Aims 4 units ahead from z -4, which is z 0, the middle of the wall, so the bullet is
        // sure to meet it.
        w.BulletTarget = enemy.GetTransform().Position() + Vec3(0.0f, 1.1f, 4.0f);
        w.Shot();
        // Checked before any frame passes: a hand gun is blocked by the shot itself, while a
        // machine gun stays ready.
        EXPECT_EQ(enemy.F.IS_FIRE_AVAILABLE, isMultishot);
        if (!isMultishot) {
            for (int i = 0; i < 3; ++i)
                Frame();
            EXPECT_FALSE(enemy.F.IS_FIRE_AVAILABLE) << "still flying";
        }
        // For the machine gun this already holds. For the hand gun it can only come true once the
        // flight is over.
        ASSERT_TRUE(RunUntil([&] { return enemy.F.IS_FIRE_AVAILABLE; }, 2.0f)) << "the bullet hit the wall";
        enemy.Death(BulletTypes::HAND_GUN);
    }
}

TEST_F(EnemyWeapons, ShotMotionsPlayOnTheirWeaponLayer) {
    struct Case {
        EnemyTypes kind;
        int singleShotPercent;
        EnemyAnimationLayers layer;
        const char* state;
    } cases[] = {
        {EnemyTypes::ROOKIE, 99, EnemyAnimationLayers::HAND_GUN, "Hand Gun Shot"},
        {EnemyTypes::ROOKIE, 0, EnemyAnimationLayers::MACHINE_GUN, "Machine Gun Shot"},
        {EnemyTypes::SNIPER, 99, EnemyAnimationLayers::MACHINE_GUN, "Machine Gun Shot"},
    };
    // The two ROOKIE rows differ only in the share, which shows that the layer follows the gun and
    // not the kind. The SNIPER has a gun of its own but plays the machine gun motion.
    float x = -3.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        SetSingleShotPercent(c.singleShotPercent);
        EnemyControl::BaseEnemy& enemy = Soldier(c.kind, Vec3(x, 0.0f, -4.0f));
        x += 3.0f;
        engine::Animator& anim = *enemy.enemyAnimation->anim;
        // Only the motion is started here. The weapon is not asked to shoot.
        enemy.enemyAnimation->Shot();
        const double start = Now();
        EXPECT_TRUE(anim.GetBool("IsShot"));
        // The state is entered inside the call, at time 0, without waiting for a frame.
        EXPECT_EQ(anim.CurrentStateName(static_cast<int>(c.layer)), c.state);
        EXPECT_EQ(anim.CurrentNormalizedTime(static_cast<int>(c.layer)), 0.0f);
        ASSERT_TRUE(RunUntil([&] { return !anim.GetBool("IsShot"); }, 1.0f));
        // The flag stays up for 0.3 s. It is read only between frames, so the measured time may be
        // off by up to one frame.
        EXPECT_NEAR(Now() - start, 0.3, DT + 1e-4);
        enemy.Death(BulletTypes::HAND_GUN);
    }
}

TEST_F(EnemyWeapons, ALayerFadeReachesFullWeightInATenthOfASecond) {
    SetSingleShotPercent(99);
    EnemyControl::BaseEnemy& enemy = Soldier(EnemyTypes::NORMAL, Vec3(0.0f, 0.0f, -4.0f));
    // The fade needs a settled start, with one layer full and the other at 0, or the weights below
    // would not add up.
    ASSERT_FLOAT_EQ(LayerWeight(enemy, EnemyAnimationLayers::HAND_GUN), 1.0f);
    ASSERT_EQ(LayerWeight(enemy, EnemyAnimationLayers::MACHINE_GUN), 0.0f);
    // Started between frames, the fade takes its first step with the last frame's time.
    enemy.enemyAnimation->ChangeWeapon(EnemyAnimationLayers::MACHINE_GUN, WeaponTypesEnemy::MACHINE_GUN,
                                       false);
    Frame();
    Frame();
    // Three steps of 0.2 have been made, one in the call and one in each of the two frames. The
    // old layer falls by the same amount, from 1.0 to 0.4.
    EXPECT_NEAR(LayerWeight(enemy, EnemyAnimationLayers::MACHINE_GUN), 0.6f, 1e-4f);
    EXPECT_NEAR(LayerWeight(enemy, EnemyAnimationLayers::HAND_GUN), 0.4f, 1e-4f);
    Frame();
    Frame();
    // Two more frames make five steps, and 5 times 0.2 is full weight.
    EXPECT_FLOAT_EQ(LayerWeight(enemy, EnemyAnimationLayers::MACHINE_GUN), 1.0f);
    EXPECT_EQ(LayerWeight(enemy, EnemyAnimationLayers::HAND_GUN), 0.0f);
    EXPECT_EQ(LayerWeight(enemy, EnemyAnimationLayers::DEATH), 0.0f) << "a layer at 0 stays at 0";
    EXPECT_EQ(enemy.enemyAnimation->activeWeaponType, WeaponTypesEnemy::MACHINE_GUN);
}

TEST_F(EnemyWeapons, EachDeadEnemyFallsOneOfTwoWaysAndCriesOut) {
    int deathSounds = 0;
    // Adds 1 for a death cry and 0 for other war sounds, so only the cries are counted.
    HeroControl::HeroHooks::Get().playWarSound = [&](Constants::WarSoundIndex sound, float, float) {
        deathSounds += sound == Constants::WarSoundIndex::DEATH ? 1 : 0;
    };
    std::vector<EnemyControl::BaseEnemy*> enemies;
    for (int i = 0; i < 10; ++i)
        enemies.push_back(&Spawn(EnemyTypes::ROOKIE, Vec3(-5.0f + i, 0.0f, -8.0f)));
    Frame();
    for (auto* e : enemies)
        e->Death(BulletTypes::HAND_GUN);
    // Read before the next frame, so each cry has to be played inside Death itself.
    EXPECT_EQ(deathSounds, 10);
    // A tenth of a second for the layer, half a second for the fall.
    for (int i = 0; i < 30; ++i)
        Frame();
    // Collects the distinct draws. Two entries mean that both falls came up.
    std::set<float> falls;
    for (auto* e : enemies) {
        engine::Animator& anim = *e->enemyAnimation->anim;
        const float fall = anim.GetFloat("DeathRandom");
        ASSERT_TRUE(fall == 0.0f || fall == 1.0f);
        falls.insert(fall);
        EXPECT_TRUE(anim.GetBool("IsDeath"));
        EXPECT_FLOAT_EQ(anim.GetLayerWeight(static_cast<int>(EnemyAnimationLayers::DEATH)), 1.0f);
        EXPECT_EQ(anim.GetLayerWeight(static_cast<int>(EnemyAnimationLayers::HAND_GUN)), 0.0f);
        // The drawn pose lies the way the draw says.
        const Vec3 up = engine::AnimatorPose::Of(anim).rotation * engine::VEC3_UP;
        // A standing pose has its up vector along y. Fall 1 tips it towards +z and fall 0 towards
        // -z, and the factor turns both into a positive number: up.z of -0.98 at fall 0 becomes
        // 0.98. The limit of 0.9 lets the body lie up to about 26 degrees off the z axis.
        EXPECT_GT(up.z * (fall == 1.0f ? 1.0f : -1.0f), 0.9f);
    }
    // With an even draw, ten equal falls would come up in only 2 of 1024 cases.
    EXPECT_EQ(falls.size(), 2u) << "both falls among ten soldiers";
}
