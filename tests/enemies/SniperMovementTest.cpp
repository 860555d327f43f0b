/*
 * Drives a sniper out past the rim, along the outside and back in, checking what it occupies and
 * when it can be hurt. Each test places a soldier, writes the grid fields the movement needs,
 * hands over a decision and then steps frames until ACTION_STEP reaches 2. Flags, held cells,
 * visibility and position are read between frames, so the number of Frame calls before a check is
 * part of what is tested.
 */
#include <gtest/gtest.h>

#include "ActingEnemyFixture.h"
#include "enemies/SniperMovement.h"

using namespace enemy_test;

using SniperMovement = ActingEnemyTest;

TEST_F(SniperMovement, OutsideTheRimItIsHiddenAndUnhurtAndBackInsideItCanBeHitAtOnce) {
    const Vec3 post(-4.0f, 0.0f, 0.0f);
    // A yaw of 270 degrees faces -x, straight out over the rim towards the outside point.
    EnemyControl::BaseEnemy& sniper = Soldier(EnemyTypes::SNIPER, post, 270.0f);
    ASSERT_GT(CountCells(GridValues::CHARACTER), 0);
    const Vec3 outside(-8.0f, 0.0f, 0.5f);

    Decide(sniper, Move(DecideMoves::SNIPER_TO_OUTSIDE, outside, false));
    Frame();
    Frame();
    EXPECT_EQ(CountCells(GridValues::CHARACTER), 0) << "it holds no cells out there";
    EXPECT_TRUE(Drawn(sniper));
    EXPECT_TRUE(sniper.F.IS_SNIPER_IS_INSIDE) << "hittable until it is out";
    // The step reaches 2 in the frame the sniper arrives, and the action is still running then; it
    // takes one more frame to end.
    ASSERT_TRUE(RunUntil([&] { return sniper.F.ACTION_STEP == 2; }, 3.0f));
    EXPECT_LT(glm::distance(sniper.GetTransform().Position(), outside), 1e-4f);
    EXPECT_FALSE(Drawn(sniper));
    EXPECT_FALSE(sniper.F.IS_SNIPER_IS_INSIDE);
    EXPECT_TRUE(sniper.F.IS_SNIPER_JUST_OUTSIDE);
    const Vec2i leftFrom = sniper.F.GRID_INDEX;
    EXPECT_EQ(leftFrom, grid->GetGridIndexFromWorldPosition(post)) << "keeps the cell it left from";
    EXPECT_TRUE(IsActing(sniper));
    Frame();
    EXPECT_FALSE(IsActing(sniper)) << "ends a frame later";
    // Neither weapon kills while IS_SNIPER_IS_INSIDE is false, so the same sniper can go on to the
    // second half of the test.
    sniper.Death(Constants::BulletTypes::GAUSS_GUN);
    sniper.Death(Constants::BulletTypes::ROCKET_LAUNCHER);
    EXPECT_FALSE(sniper.IsDeath);

    // Back in, to a free ring cell.
    const Vec2i ringCell(1, leftFrom.y + 3);
    // The target cell is set before the decision, because on re-entry GRID_INDEX takes this value
    // as soon as the move starts.
    sniper.F.TARGET_GRID_INDEX = ringCell;
    Decide(sniper, Move(DecideMoves::SNIPER_TO_INSIDE, grid->GetWorldPosition(ringCell, false), false));
    Frame();
    Frame();
    EXPECT_TRUE(Drawn(sniper));
    EXPECT_TRUE(sniper.F.IS_SNIPER_IS_INSIDE);
    EXPECT_FALSE(sniper.F.IS_SNIPER_JUST_OUTSIDE);
    EXPECT_EQ(sniper.F.GRID_INDEX, ringCell);
    EXPECT_EQ(area->GetGridValue(ringCell + Vec2i(1, 0)), GridValues::CHARACTER)
        << "its block is held at once";
    // It is still over a unit from the ring cell, so the kill below proves it can be hit during
    // the run in and not just on arrival.
    EXPECT_GT(glm::distance(sniper.GetTransform().Position(), grid->GetWorldPosition(ringCell, false)), 1.0f);
    sniper.Death(Constants::BulletTypes::HAND_GUN);
    EXPECT_TRUE(sniper.IsDeath) << "killed on its way in";
}

TEST_F(SniperMovement, AlongTheOutsideItWaitsForTheCellsItWouldPassThenJumps) {
    struct Case {
        const char* name;
        std::vector<Vec2i> cells;
        int passed;
    } cases[] = {
        // Only cells nearer to where it stands than the target is, and farther from the target, count.
        {"three cells behind it", {{1, 15}, {1, 10}, {1, 5}, {1, 30}, {1, 60}}, 3},
        {"no cell qualifies", {{1, 30}, {1, 60}}, 0},
    };
    // The snipers stand at z -6 and 0, so the cases do not share a spot.
    float z = -6.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyControl::BaseEnemy& sniper = Soldier(EnemyTypes::SNIPER, Vec3(-4.0f, 0.0f, z), 270.0f);
        z += 6.0f;
        const Vec2i target(1, 40);
        // Standing at 20 with the target at 40, the gap is 20 cells. Cell 15 is 5 from the sniper
        // and 25 from the target, so it counts, as do 10 and 5. Cell 30 is only 10 from the
        // target, and 60 is 40 from the sniper, so neither does.
        sniper.F.GRID_INDEX = Vec2i(1, 20);
        sniper.F.TARGET_GRID_INDEX = target;
        sniper.F.AVAILABLE_GRIDS = c.cells;
        sniper.F.IS_SNIPER_JUST_OUTSIDE = true;
        const Vec3 jumpTo = grid->GetWorldPosition(target, false) + Vec3(-1.5f, 0.0f, 0.0f);
        const Vec3 standing = sniper.GetTransform().Position();
        Decide(sniper, Move(DecideMoves::SNIPER_NORMAL_AT_OUTSIDE, jumpTo, false));
        Frame();
        Frame();
        EXPECT_FALSE(sniper.F.IS_SNIPER_JUST_OUTSIDE);
        const double start = Now();
        if (c.passed > 0) {
            EXPECT_NE(sniper.GetTransform().Find(EnemyControl::SniperMovement::DUMMY_NAME), nullptr);
            EXPECT_LT(glm::distance(sniper.GetTransform().Position(), standing), 1e-5f)
                << "stands still meanwhile";
        }
        ASSERT_TRUE(RunUntil([&] { return sniper.F.ACTION_STEP == 2; }, 2.0f));
        // The wait is the passed cells' length at 3 units a second: three cells take GridLenght
        // seconds and none takes no time, give or take one frame.
        EXPECT_NEAR(Now() - start, area->GridLenght * static_cast<float>(c.passed) / 3.0f, DT + 1e-4);
        EXPECT_LT(glm::distance(sniper.GetTransform().Position(), jumpTo), 1e-5f);
        EXPECT_EQ(sniper.GetTransform().Find(EnemyControl::SniperMovement::DUMMY_NAME), nullptr);
        // The landing point lies 1.5 to the -x side of the cell centre, so looking at the centre
        // means facing +x.
        EXPECT_LT(glm::length(sniper.GetTransform().Forward() - Vec3(1.0f, 0.0f, 0.0f)), 1e-4f)
            << "faces the centre of the target cell";
        Frame();
        EXPECT_FALSE(IsActing(sniper));
        sniper.Death(Constants::BulletTypes::HAND_GUN);
    }
}
