/*
 * Checks how a newly spawned soldier enters the game: it runs one character width forward, takes
 * its grid cells on arrival and starts thinking a frame later. The first test steps the walk frame
 * by frame to check the path, the timing and the order of those events. The second places a hero
 * before the walk and checks whether the soldier turns to it afterwards, depending on its field of
 * view.
 */
#include <gtest/gtest.h>

#include "ActingEnemyFixture.h"
#include "engine/render/Animator.h"

using namespace enemy_test;

using EnemyWalkIn = ActingEnemyTest;

TEST_F(EnemyWalkIn, WalksExactlyOneUnitForwardBeforeItThinks) {
    const Vec3 spawn(-2.0f, 0.0f, -5.0f);
    // A yaw of 90 degrees faces +x, so the walk should end one unit along x with z unchanged.
    EnemyControl::BaseEnemy& enemy = Spawn(EnemyTypes::ROOKIE, spawn, 90.0f);
    enemy.F.IS_TEST_ENABLE = false;
    const Vec3 end = spawn + Vec3(1.0f, 0.0f, 0.0f) * area->CharacterAreaDimension;
    ASSERT_NEAR(area->CharacterAreaDimension, 1.0f, 1e-3f);
    engine::LogCapture log;

    Frame();
    EXPECT_TRUE(enemy.enemyAnimation->anim->GetBool("IsRun"));
    int frames = 0;
    // The cap of 100 frames keeps a soldier that never arrives from hanging the test; the
    // assertion after the loop then fails.
    while (!enemy.F.IS_INSIDE_THE_GAME && frames < 100) {
        const Vec3 p = enemy.GetTransform().Position();
        EXPECT_LE(glm::distance(p, spawn), area->CharacterAreaDimension + 1e-4f);
        EXPECT_NEAR(p.z, spawn.z, 1e-4f) << "straight ahead";
        EXPECT_FALSE(enemy.F.IS_THINKING) << "no thinking before it is inside";
        EXPECT_EQ(enemy.F.GRID_INDEX, Vec2i(-1, -1)) << "no cell held while walking in";
        Frame();
        ++frames;
    }
    ASSERT_TRUE(enemy.F.IS_INSIDE_THE_GAME);
    // 3 units/s in the first battle: a third of a second.
    EXPECT_NEAR(frames * DT, 1.0f / 3.0f, 2 * DT);
    EXPECT_LT(glm::distance(enemy.GetTransform().Position(), end), 1e-4f);
    EXPECT_FALSE(enemy.enemyAnimation->anim->GetBool("IsRun"));
    EXPECT_EQ(enemy.F.GRID_INDEX, grid->GetGridIndexFromWorldPosition(end));
    // Arrival claims a block of three by three cells centred on GRID_INDEX, not just the cell
    // itself.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            EXPECT_EQ(area->GetGridValue(enemy.F.GRID_INDEX + Vec2i(dx, dy)), GridValues::CHARACTER);
    // No decision starts in the arrival frame. The next Frame call is the one that begins
    // thinking.
    EXPECT_EQ(
        CountLines(log, "============================ Starting New Decide! ============================="),
        0u);

    Frame();
    EXPECT_TRUE(enemy.F.IS_THINKING);
    EXPECT_EQ(
        CountLines(log, "============================ Starting New Decide! ============================="),
        1u);
    // The request may still be waiting or may already have been taken up as the current one, so
    // both places are added.
    EXPECT_EQ(Game::ActionManager::Instance()->WaitingCount() +
                  (Game::ActionManager::Instance()->currentQueue ? 1 : 0),
              1u)
        << "one think request on the queue";
    EXPECT_LT(glm::distance(enemy.GetTransform().Position(), end), 1e-4f) << "stands where the walk ended";
}

TEST_F(EnemyWalkIn, OnArrivalItTurnsToAHeroItAlreadySees) {
    struct Case {
        const char* name;
        Vec3 hero;  // relative to the spawn point; the soldier faces +z
        bool turns;
    } cases[] = {
        {"hero ahead and to the side, in view", Vec3(2.0f, 0.0f, 8.0f), true},
        {"hero behind", Vec3(1.0f, 0.0f, -6.0f), false},
        {"hero square to the side, out of view", Vec3(6.0f, 0.0f, 1.0f), false},
    };
    // Soldiers spawn at x -4, 0 and 4, which keeps the cases apart.
    float x = -4.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec3 spawn(x, 0.0f, -8.0f);
        x += 4.0f;
        EnemyControl::BaseEnemy& enemy = Spawn(EnemyTypes::ROOKIE, spawn);
        // The walk moves the soldier one unit along +z, so the angles count from there. The first
        // hero is then 2 to the side and 7 ahead, about 16 degrees off. The third is 6 to the side
        // and 0 ahead, exactly 90 degrees off.
        PutHero(spawn + c.hero);
        WalkIn({&enemy}, DT);
        for (int i = 0; i < 5; ++i)
            Frame();
        // Height is dropped because the turn is compared in the ground plane.
        Vec3 toHero = heroObject->GetTransform().Position() - enemy.GetTransform().Position();
        toHero.y = 0.0f;
        if (c.turns) {
            EXPECT_TRUE(enemy.F.IS_LOOK_TO_HERO);
            EXPECT_LT(glm::length(enemy.GetTransform().Forward() - glm::normalize(toHero)), 1e-4f);
        } else {
            EXPECT_FALSE(enemy.F.IS_LOOK_TO_HERO);
            EXPECT_LT(glm::length(enemy.GetTransform().Forward() - engine::VEC3_FORWARD), 1e-4f);
        }
        // Killing the soldier ends its part before the next case spawns another.
        enemy.Death(Constants::BulletTypes::HAND_GUN);
    }
}
