#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ActingEnemyFixture.h"
#include "engine/render/Animator.h"
#include "weapons/Bullet.h"
#include "weapons/GrenadeControl.h"
#include "weapons/SmokeBombControl.h"

using namespace enemy_test;

namespace {

class ActionSteps : public ActingEnemyTest {
protected:
    // A rookie at (0, 0, -4) facing the hero at (0, 0, 4), nothing in between.
    EnemyControl::BaseEnemy& Shooter() {
        // The hero is placed before the soldier walks in, and the helper returns once it is seen,
        // so a shot decided next has a target in view.
        PutHero(Vec3(0.0f, 0.0f, 4.0f));
        EnemyControl::BaseEnemy& e = Soldier(EnemyTypes::ROOKIE, Vec3(0.0f, 0.0f, -4.0f));
        RunUntil([&] { return e.F.IS_SEE_HERO; });
        return e;
    }

    // Counts the bullets of the whole scene, so a test should have just one shooter.
    size_t BulletCount() { return E().FindObjectsOfType<GameWeapons::Bullet>().size(); }
};

}  // namespace

TEST_F(ActionSteps, AnAimedShotThinksAimsShootsAndPausesAgain) {
    EnemyControl::BaseEnemy& enemy = Shooter();
    // Four different values, so that a wrong draw can be told from the right one.
    enemy.F.THINK_TIME = {0.2f, 0.4f, 0.6f, 0.8f};
    enemy.F.BULLET_COUNT = enemy.F.BULLET_CAPACITY = 5;
    // The first two draws of the action: the think pause, then the aim's spread.
    engine::Random replay = engine::SharedRandom();
    // The replay is a copy: drawing from it leaves the shared generator where it was, and the
    // action then makes the same draws. Nothing else may draw between the copy and the action.
    const float firstThink = enemy.F.THINK_TIME[static_cast<size_t>(replay.Range(0, 4))];
    // Has to come second, in the order in which the action draws; swapping the two would predict
    // wrong values for both.
    const engine::Vec2 spread = replay.InsideUnitCircle();
    engine::LogCapture log;

    Decide(enemy, Shot(DecideShots::GUN));
    Frame();  // the decision starts
    ASSERT_TRUE(IsActing(enemy));
    EXPECT_FALSE(enemy.F.IS_THINKING);
    Frame();  // step 1: think
    EXPECT_EQ(enemy.F.TARGET_ACTION_STEP, 2);
    // Exact comparison works because both sides are the same entry of the pool, with no arithmetic
    // in between.
    EXPECT_EQ(enemy.F.SINGLE_THINK, firstThink);
    const double thinkStart = Now();
    ASSERT_TRUE(RunUntil([&] { return enemy.F.ACTION_STEP == 2; }));
    // A timer can only end on a frame, so it may be late by up to one frame.
    EXPECT_NEAR(Now() - thinkStart, firstThink, DT + 1e-4);
    EXPECT_EQ(BulletCount(), 0u);

    Frame();  // step 2: aim, which ends its step at once
    EXPECT_EQ(enemy.F.ACTION_STEP, 3);
    EXPECT_EQ(enemy.F.TARGET_ACTION_STEP, 3);
    EXPECT_TRUE(enemy.F.IS_CLEAR_SHOT_AVAILABLE);
    const Vec3 eye = hero->PhysicControlPoint();
    const float d = glm::distance(eye, enemy.weaponControl->BulletSource->Position());
    // The spread grows with distance: at half the area's diagonal it is half the deviation radius.
    // The draw lies in a unit circle and is halved again, so the target is off by at most r / 2,
    // on the ground plane only; its height stays.
    const float r = d * enemy.F.AIM_DEVIATION_RADIUS / area->AreaDiagonalDistance;
    EXPECT_LT(glm::distance(enemy.weaponControl->BulletTarget,
                            eye + Vec3(r * spread.x * 0.5f, 0, r * spread.y * 0.5f)),
              1e-4f);
    // Aiming and shooting are separate steps, so no bullet may exist yet.
    EXPECT_EQ(BulletCount(), 0u);

    Frame();  // step 3: the shot, the next frame
    EXPECT_EQ(enemy.F.ACTION_STEP, 4);
    EXPECT_FALSE(enemy.F.IS_CLEAR_SHOT_AVAILABLE) << "used up by the shot";
    EXPECT_EQ(enemy.F.BULLET_COUNT, 4);
    EXPECT_EQ(BulletCount(), 1u);

    Frame();  // step 4: the pause after the shot, a second draw from the pool
    EXPECT_EQ(enemy.F.TARGET_ACTION_STEP, 5);
    const float secondThink = enemy.F.SINGLE_THINK;
    // This draw isn't replayed, only checked to come from the pool.
    EXPECT_NE(std::find(enemy.F.THINK_TIME.begin(), enemy.F.THINK_TIME.end(), secondThink),
              enemy.F.THINK_TIME.end());
    const double pauseStart = Now();
    ASSERT_TRUE(RunUntil([&] { return !IsActing(enemy); }));
    // The extra frame is the one that closes the decision after the pause's timer has ended.
    EXPECT_NEAR(Now() - pauseStart, secondThink + DT, DT + 1e-4);
    EXPECT_EQ(enemy.F.BULLET_COUNT, 4) << "one shot per decision";

    const std::vector<std::string> expected = {
        "Shot Thinking..",        "Shot Thinking Complete.. AIM",
        "Aim Hit: Hero",          "Aim Complete.. Is Clear Shot Available: True",
        "AIM Complete, Shooting", "Action Over!",
    };
    // Moves on only when the next expected line turns up, so other lines may come in between but
    // the order has to hold.
    size_t next = 0;
    for (const auto& line : log.Lines())
        if (next < expected.size() && line.text == expected[next]) ++next;
    EXPECT_EQ(next, expected.size()) << "the shot's log lines in order";
}

TEST_F(ActionSteps, AnAimThatDoesNotSeeTheHeroDropsTheShot) {
    for (EnemyTypes kind : {EnemyTypes::ROOKIE, EnemyTypes::SNIPER}) {
        SCOPED_TRACE(std::string(Constants::EnumName(kind)));
        PutHero(Vec3(0.0f, 0.0f, 6.0f));
        // The two soldiers stand on opposite sides, at x = 3 and -3.
        EnemyControl::BaseEnemy& enemy =
            Soldier(kind, Vec3(kind == EnemyTypes::SNIPER ? 3.0f : -3.0f, 0.0f, -4.0f));
        // Added after the soldier has walked in. From x = 3 or -3 the line to the hero crosses the
        // wall at x = 1.5 or -1.5, well within its 10 m.
        engine::Object& wall = Wall(Vec3(0.0f, 0.0f, 1.0f), Vec3(10.0f, 3.0f, 0.5f));
        enemy.F.THINK_TIME = {0.1f};
        const int bullets = enemy.F.BULLET_COUNT;
        Decide(enemy, Shot(DecideShots::GUN));
        // The aim ends its step even when it fails; it is the next frame that finds no clear shot
        // and gives up the decision.
        ASSERT_TRUE(RunUntil([&] { return enemy.F.ACTION_STEP == 3; }));
        Frame();
        EXPECT_FALSE(IsActing(enemy));
        EXPECT_EQ(enemy.F.BULLET_COUNT, bullets);
        EXPECT_EQ(enemy.F.IS_NEXT_TIME_CHANGE_SHOT_POSITION, kind != EnemyTypes::SNIPER)
            << "a sniper keeps its post, everyone else looks for a better one";
        E().Destroy(&wall);
        enemy.Death(Constants::BulletTypes::HAND_GUN);
    }
}

// Only solid cover drops a shot: a trigger volume (the hero's touch plane, a
// mine), a bonus lying on the ground or a bullet in flight is no cover.
TEST_F(ActionSteps, AnAimSeesThroughTriggersBonusesAndBulletsButNotWalls) {
    struct Between {
        const char* name;
        int layer;
        bool isTrigger;
        bool isShotDropped;
    };
    const Between BETWEEN[] = {
        {"trigger volume", 0, true, false},
        {"trigger on the hero's layer", Scenes::BattleLayers::HERO, true, false},
        {"bonus item", Scenes::BattleLayers::BONUS, false, false},
        {"bullet in flight", Scenes::BattleLayers::BULLET, false, false},
        {"grenade in flight", Scenes::BattleLayers::GRENADE, false, false},
        {"wall", Scenes::BattleLayers::OBSTACLE, false, true},
    };
    for (const Between& between : BETWEEN) {
        SCOPED_TRACE(between.name);
        for (EnemyTypes kind : {EnemyTypes::ROOKIE, EnemyTypes::BOSS}) {
            SCOPED_TRACE(std::string(Constants::EnumName(kind)));
            PutHero(Vec3(0.0f, 0.0f, 4.0f));
            EnemyControl::BaseEnemy& enemy = Soldier(kind, Vec3(0.0f, 0.0f, -4.0f));
            RunUntil([&] { return enemy.F.IS_SEE_HERO; });
            engine::Object& thing = E().CreateObject(between.name);
            thing.SetLayer(between.layer);
            thing.GetTransform().SetPosition(Vec3(0.0f, 0.0f, 0.0f));
            auto& box = thing.AddComponent<engine::BoxCollider>();
            box.SetSize(Vec3(6.0f, 4.0f, 0.4f));
            box.SetTrigger(between.isTrigger);
            enemy.F.THINK_TIME = {0.1f};
            const int bullets = enemy.F.BULLET_COUNT;
            Decide(enemy, Shot(DecideShots::GUN));
            ASSERT_TRUE(RunUntil([&] { return enemy.F.ACTION_STEP >= 3; }));
            Frame();
            EXPECT_EQ(enemy.F.BULLET_COUNT, between.isShotDropped ? bullets : bullets - 1);
            E().Destroy(&thing);
            enemy.Death(Constants::BulletTypes::HAND_GUN);
            enemy.Death(Constants::BulletTypes::HAND_GUN);
            Frame();
        }
    }
}

TEST_F(ActionSteps, AnEmptyMagazineRefillsAfterTheReloadTimeWhateverTheStepsDo) {
    EnemyControl::BaseEnemy& enemy = Shooter();
    enemy.F.THINK_TIME = {0.1f};
    enemy.F.BULLET_CAPACITY = 6;
    // One bullet is left, so a single shot empties the magazine and starts the reload.
    enemy.F.BULLET_COUNT = 1;
    ASSERT_EQ(enemy.enemyActions->GUN_RELOAD_TIME, 2.0f) << "the first battle's reload time";
    engine::LogCapture log;
    Decide(enemy, Shot(DecideShots::GUN));
    ASSERT_TRUE(RunUntil([&] { return enemy.F.BULLET_COUNT == 0; }));
    const double emptied = Now();
    EXPECT_EQ(CountLines(log, "Gun Empty. Reloading.."), 1u);
    // Frozen, the steps stand still; the reload runs on.
    enemy.FreezeEnemy(3.0f);
    // Frozen for 3 s, longer than the reload of 2 s, so the refill has to happen before the
    // soldier can move on to another step.
    const int step = enemy.F.TARGET_ACTION_STEP;
    ASSERT_TRUE(RunUntil([&] { return enemy.F.BULLET_COUNT != 0; }));
    EXPECT_NEAR(Now() - emptied, 2.0, DT + 1e-4);
    EXPECT_EQ(enemy.F.BULLET_COUNT, 6);
    EXPECT_EQ(enemy.F.TARGET_ACTION_STEP, step) << "no step started while frozen";
    EXPECT_EQ(CountLines(log, "Gun Reloaded"), 1u);
}

// A look-around is a list of waits: a short one without a turn, then one for each direction.
// Whether a turn to the hero follows depends only on what the soldier knows at the end.
TEST_F(ActionSteps, ALookAroundTurnsToTwoFreeDirectionsThenToTheHeroWhenAware) {
    for (bool isAware : {true, false}) {
        SCOPED_TRACE(isAware ? "aware" : "not aware");
        // The hero is never in sight: awareness is what the soldier remembers.
        HideHero();
        EnemyControl::BaseEnemy& enemy =
            Soldier(EnemyTypes::ROOKIE, Vec3(isAware ? -3.0f : 3.0f, 0.0f, -4.0f));
        // 5 m to the soldier's left gives the hero a direction, yaw 270, while the depth of 100 m
        // keeps it out of sight.
        PutHero(enemy.GetTransform().Position() + Vec3(-5.0f, -100.0f, 0.0f));
        enemy.F.IS_HERO_LOCATION_KNOW = isAware;
        enemy.F.WAITING_TIME = {2.0f};
        // 90 is two sectors from 0: 0.8 s, within its 2 s wait. 350 is 100 degrees from 90 the
        // short way, but counts as 260 (six sectors, 2.4 s) and is cut to its 2 s wait.
        // The third stays unused.
        enemy.F.AVAILABLE_CHECK_ANGLES = {90.0f, 350.0f, 200.0f};
        // The first draw from 2 to 4 sets the number of waits. A seed that makes it 3 gives two
        // turns, and it has to be set right before the decision so that nothing else uses up the
        // draw.
        SeedSoThat([](engine::Random& r) { return r.Range(2, 5) == 3; });
        engine::LogCapture log;

        Decide(enemy, Wait(DecideWaits::CHECK_AROUND));
        Frame();
        // Three waits for two turns: the first entry is the fixed short one, the others come from
        // the pool.
        ASSERT_EQ(enemy.F.MULTIPLE_WAIT, (std::vector<float>{0.1f, 2.0f, 2.0f}));
        EXPECT_EQ(CountLines(log, "Calculated Waiting Times: 0.1f_2_2"), 1u);
        const double start = Now();
        ASSERT_TRUE(RunUntil([&] { return enemy.F.ACTION_STEP == 1; }));
        EXPECT_NEAR(Now() - start, 0.1, DT + 1e-4) << "the first look comes at once";
        EXPECT_NEAR(YawOf(enemy), 0.0f, 1e-3f) << "no turn before it";

        // Each turn's first frame moves it by its share of the angle: frame time / duration.
        struct Turn {
            float from;
            // The sign gives the direction: from 90 to 350 it is -100, not 260.
            float angle;  // the shorter way round
            float duration;
        } turns[] = {{0.0f, 90.0f, 0.8f}, {90.0f, -100.0f, 2.0f}};
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE("turn " + std::to_string(i + 1));
            // Stops in the frame in which the turn begins, so its first share of the angle has
            // already been applied.
            ASSERT_TRUE(RunUntil([&] { return enemy.F.TARGET_ACTION_STEP == i + 2; }, 3.0f));
            const double turnStart = Now();
            // Adding 360 before the remainder keeps the angle positive: 90 - 100 + 360 is 350, and
            // 0 + 90 + 360 comes back to 90.
            const float to = std::fmod(turns[i].from + turns[i].angle + 360.0f, 360.0f);
            // The first turn has moved by 90 * 0.02 / 0.8 = 2.25 degrees, the second by -100 *
            // 0.02 / 2 = -1, so it stands at 89.
            EXPECT_NEAR(YawOf(enemy), turns[i].from + turns[i].angle * DT / turns[i].duration, 0.05f);
            ASSERT_TRUE(RunUntil([&] { return std::abs(YawOf(enemy) - to) < 0.01f; }, 3.0f));
            EXPECT_LE(Now() - turnStart, turns[i].duration + 1e-4) << "never longer than its wait";
        }
        // Directions are taken from the front of the list and removed, which leaves the third for
        // a later look.
        EXPECT_EQ(enemy.F.AVAILABLE_CHECK_ANGLES, std::vector<float>{200.0f});

        ASSERT_TRUE(RunUntil([&] { return enemy.F.ACTION_STEP == 3; }));
        // The last wait is over; this frame decides between turning to the hero and ending the
        // decision.
        Frame();
        if (isAware) {
            EXPECT_EQ(CountLines(log, "Wait Canceling.. Turn To Hero."), 1u);
            ASSERT_TRUE(RunUntil([&] { return !IsActing(enemy); }, 1.0f));
            EXPECT_EQ(CountLines(log, "Wait Canceled."), 1u);
            EXPECT_TRUE(enemy.F.IS_LOOK_TO_HERO);
            EXPECT_NEAR(YawOf(enemy), 270.0f, 1e-2f) << "faces the hero";
        } else {
            EXPECT_FALSE(IsActing(enemy));
            EXPECT_EQ(CountLines(log, "Wait Canceling.. Turn To Hero."), 0u);
            EXPECT_NEAR(YawOf(enemy), 350.0f, 1e-2f);
        }
        // One line for each wait, the short first one included; the turn to the hero adds none.
        EXPECT_EQ(CountLines(log, "Waiting Over"), 3u);
        enemy.Death(Constants::BulletTypes::HAND_GUN);
    }
}

TEST_F(ActionSteps, ALookAtTheHeroTurnsThenHoldsForOneWaitDraw) {
    EnemyControl::BaseEnemy& enemy = Soldier(EnemyTypes::NORMAL, Vec3(0.0f, 0.0f, -4.0f));
    // The hero is 4 m to the right at the same z, so facing it means a yaw of 90, and it is too
    // deep to be seen.
    PutHero(Vec3(4.0f, -100.0f, -4.0f));
    enemy.F.WAITING_TIME = {0.5f, 1.5f};
    Decide(enemy, Wait(DecideWaits::LOOK_HERO));
    Frame();
    ASSERT_TRUE(RunUntil([&] { return enemy.F.TARGET_ACTION_STEP == 2; }, 1.0f));
    // The turn must be complete before the wait starts; otherwise the hold would include part of
    // the turn.
    EXPECT_NEAR(YawOf(enemy), 90.0f, 1e-2f);
    EXPECT_TRUE(enemy.F.IS_LOOK_TO_HERO);
    const float wait = enemy.F.SINGLE_WAIT;
    // Either value of the pool will do; the one drawn is then used to check the length of the
    // hold.
    EXPECT_TRUE(wait == 0.5f || wait == 1.5f);
    const double start = Now();
    ASSERT_TRUE(RunUntil([&] { return !IsActing(enemy); }));
    EXPECT_NEAR(Now() - start, wait + DT, DT + 1e-4);
}

TEST_F(ActionSteps, AThrowTakesOneGrenadeAndTheReleaseTime) {
    struct Case {
        EnemyTypes kind;
        // Only the smoker is affected by smoke already around the hero; the throw is then dropped
        // and costs nothing.
        bool heroInSmoke;
        bool throws;
    } cases[] = {
        {EnemyTypes::ROOKIE, false, true},
        {EnemyTypes::SMOKER, false, true},
        // One cloud at a time.
        {EnemyTypes::SMOKER, true, false},
    };
    float x = -4.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Constants::EnumName(c.kind)) + (c.heroInSmoke ? " in smoke" : ""));
        PutHero(Vec3(0.0f, 0.0f, 6.0f));
        EnemyControl::BaseEnemy& enemy = Soldier(c.kind, Vec3(x, 0.0f, -4.0f));
        x += 4.0f;
        // Two grenades, so that taking one can be told from emptying the supply.
        enemy.F.GRENADE_COUNT = 2;
        hero->IsAreaInSmoke = c.heroInSmoke;
        AI::DecideReturn throwAt = Shot(DecideShots::GRENADE);
        // Clear of the hero and the soldiers' blast reach.
        throwAt.TargetBombThrowPosition = Vec3(enemy.GetTransform().Position().x, 0.0f, 1.5f);
        // Grenades and bombs of earlier rounds may still be in the scene, so only the difference
        // counts.
        const size_t grenades = E().FindObjectsOfType<GameWeapons::GrenadeControl>().size();
        const size_t bombs = E().FindObjectsOfType<GameWeapons::SmokeBombControl>().size();
        Decide(enemy, throwAt);
        Frame();
        Frame();
        const double start = Now();
        EXPECT_EQ(enemy.F.GRENADE_COUNT, c.throws ? 1 : 2);
        const size_t madeGrenades = E().FindObjectsOfType<GameWeapons::GrenadeControl>().size() - grenades;
        const size_t madeBombs = E().FindObjectsOfType<GameWeapons::SmokeBombControl>().size() - bombs;
        EXPECT_EQ(madeGrenades, c.throws && c.kind != EnemyTypes::SMOKER ? 1u : 0u);
        EXPECT_EQ(madeBombs, c.throws && c.kind == EnemyTypes::SMOKER ? 1u : 0u);
        if (c.throws) {
            // The animator may have used up the trigger and entered the state by now, so either
            // one proves that the throw was started.
            EXPECT_TRUE(enemy.enemyAnimation->anim->IsTriggerSet("IsGrenadeThrow") ||
                        enemy.enemyAnimation->anim->CurrentStateName(0) == "Grenade Throw");
            ASSERT_TRUE(RunUntil([&] { return enemy.F.ACTION_STEP == 2; }));
            EXPECT_NEAR(Now() - start, 0.6, DT + 1e-4);
        } else {
            // A dropped throw moves the step on in the same frame, without the 0.6 s of a release.
            EXPECT_EQ(enemy.F.ACTION_STEP, 2) << "nothing to wait for";
        }
        Frame();
        EXPECT_FALSE(IsActing(enemy));
        // The hero is shared by all rounds, so the smoke flag must not carry over.
        hero->IsAreaInSmoke = false;
        enemy.Death(Constants::BulletTypes::HAND_GUN);
    }
}
