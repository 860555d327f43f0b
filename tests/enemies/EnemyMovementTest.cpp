/*
 * Orders single soldiers to move and checks the path request, the reserved destination, the walk
 * and the arrival. A test places a soldier, gives it a move through Decide, then steps frames with
 * Frame or RunUntil and reads the step counters and flags in enemy.F. The grid is the second
 * witness: TARGET_POS cells show what is reserved and CHARACTER cells what is occupied, and the
 * tests compare these sets with the block expected around a cell. Captured log lines are counted
 * to prove that a stage ran exactly once.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "ActingEnemyFixture.h"
#include "navigation/Node.h"

using namespace enemy_test;

namespace {

class EnemyMovement : public ActingEnemyTest {
protected:
    // The 3x3 block around a cell, inside the tagged part of the grid.
    std::set<std::pair<int, int>> Block(const Vec2i& c) const {
        std::set<std::pair<int, int>> out;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const int x = c.x + dx;
                const int y = c.y + dy;
                // Row 0 and column 0 are dropped and the upper bounds are exclusive. A block
                // around (1, 5) on a larger grid therefore has 6 cells, x from 1 to 2 and y from 4
                // to 6.
                if (x >= 1 && y >= 1 && x < area->GridCountX && y < area->GridCountY) out.insert({x, y});
            }
        return out;
    }
    // Scans from index 0, so a tag on the edge cells that Block leaves out makes a comparison of
    // the two sets fail.
    std::set<std::pair<int, int>> CellsTagged(GridValues value) const {
        std::set<std::pair<int, int>> out;
        for (int x = 0; x < area->GridCountX; ++x)
            for (int y = 0; y < area->GridCountY; ++y)
                if (area->GetGridValue(x, y) == value) out.insert({x, y});
        return out;
    }
};

}  // namespace

TEST_F(EnemyMovement, AFailedPathLeavesNoReservationAndTheEnemyThinksAgain) {
    struct Case {
        const char* name;
        Vec3 target;  // from the soldier
        bool isWalledIn;
    } cases[] = {
        {"beyond the rim", Vec3(0.0f, 0.0f, 40.0f), false},
        {"its own cell", Vec3(0.05f, 0.0f, 0.05f), false},
        {"a cell walled in", Vec3(0.0f, 0.0f, 4.0f), true},
    };
    float x = -3.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyControl::BaseEnemy& enemy = Soldier(EnemyTypes::ROOKIE, Vec3(x, 0.0f, -6.0f));
        x += 3.0f;
        // The offset counts from where the soldier stands: from z -6, an offset of 40 gives z 34.
        const Vec3 target = enemy.GetTransform().Position() + c.target;
        std::vector<AStar::Node*> ring;
        if (c.isWalledIn) {
            AStar::Node& t = grid->GetNodeFromWorldPosition(target);
            // Only the neighbours are blocked. The target itself stays as it was but cannot be
            // reached, and ring remembers the nodes so that they can be opened again.
            for (AStar::Node* n : grid->GetNeighbours(t)) {
                n->walkable = false;
                ring.push_back(n);
            }
        }
        enemy.F.IS_TEST_ENABLE = false;
        // Opened before the order is given, so the request line is captured too, and made anew for
        // each case, so the counts start at 0.
        engine::LogCapture log;
        Decide(enemy, Move(DecideMoves::SHORT, target));
        ASSERT_TRUE(RunUntil([&] { return CountLines(log, "Path Not Found!") == 1; }, 1.0f));
        EXPECT_EQ(CountLines(log, "Path Requesting.."), 1u);
        EXPECT_FALSE(IsActing(enemy));
        EXPECT_EQ(CountCells(GridValues::TARGET_POS), 0);
        // No cell has a negative index, so (-1, -1) cannot be mistaken for a destination.
        EXPECT_EQ(enemy.F.TARGET_GRID_INDEX, Vec2i(-1, -1));
        Frame();
        EXPECT_TRUE(enemy.F.IS_THINKING) << "it thinks again";
        EXPECT_EQ(CountLines(
                      log, "============================ Starting New Decide! ============================="),
                  1u);
        for (AStar::Node* n : ring)
            n->walkable = true;
        enemy.Death(Constants::BulletTypes::HAND_GUN);
    }
}

TEST_F(EnemyMovement, AFoundPathReservesTheDestinationAndArrivalOccupiesIt) {
    EnemyControl::BaseEnemy& enemy = Soldier(EnemyTypes::NORMAL, Vec3(0.0f, 0.0f, -6.0f));
    const Vec3 destination(2.0f, 0.0f, -3.0f);
    const Vec2i cell = grid->GetGridIndexFromWorldPosition(destination);
    engine::LogCapture log;
    Decide(enemy, Move(DecideMoves::RANDOM, destination));
    // Step 1 means that the path is found and step 2 that the walk is over. The reservation has to
    // be checked between the two, because arrival clears it.
    ASSERT_TRUE(RunUntil([&] { return enemy.F.ACTION_STEP == 1; }, 1.0f));
    EXPECT_EQ(CountLines(log, "Decide Move Implementing.. Thread Path Find"), 1u);
    EXPECT_EQ(CountLines(log, "Path Founded.."), 1u);
    EXPECT_EQ(enemy.F.TARGET_GRID_INDEX, cell);
    // Comparing sets instead of counts also catches a block of the right size in the wrong place.
    EXPECT_EQ(CellsTagged(GridValues::TARGET_POS), Block(cell));
    ASSERT_TRUE(RunUntil([&] { return enemy.F.ACTION_STEP == 2; }, 3.0f));
    EXPECT_EQ(CountLines(log, "Start Following Path.."), 1u);
    EXPECT_EQ(CountLines(log, "Move Over!"), 1u);
    EXPECT_EQ(enemy.F.GRID_INDEX, cell);
    // The same cells that were TARGET_POS are now CHARACTER, and none keeps the old tag.
    EXPECT_EQ(CellsTagged(GridValues::CHARACTER), Block(cell));
    EXPECT_EQ(CountCells(GridValues::TARGET_POS), 0);
    EXPECT_FALSE(enemy.enemyAnimation->anim->GetBool("IsRun"));
}

TEST_F(EnemyMovement, OccupancyMarksFollowTheWalkerCellByCell) {
    EnemyControl::BaseEnemy& enemy = Soldier(EnemyTypes::NORMAL, Vec3(-3.0f, 0.0f, -8.0f));
    const Vec3 destination(3.0f, 0.0f, 2.0f);
    Decide(enemy, Move(DecideMoves::RANDOM, destination));
    ASSERT_TRUE(RunUntil([&] { return enemy.enemyMovement->IsFollowingPath(); }, 1.0f));
    // Taken while the destination is still reserved, this set is the fixed reference for every
    // frame of the loop.
    const auto reserved = CellsTagged(GridValues::TARGET_POS);
    std::set<std::pair<int, int>> visited;
    int frames = 0;
    // The limit ends the loop for a soldier that never arrives. The counter is raised in the
    // condition, so the first frame is reported as 1.
    while (enemy.F.ACTION_STEP < 2 && frames++ < 500) {
        Frame();
        const Vec2i at = grid->GetGridIndexFromWorldPosition(enemy.GetTransform().Position());
        ASSERT_EQ(enemy.F.GRID_INDEX, at) << "frame " << frames;
        visited.insert({at.x, at.y});
        // Its block is held, the reserved destination stays reserved until it arrives,
        // nothing else is held.
        std::set<std::pair<int, int>> expected;
        // A reserved cell keeps TARGET_POS even when the soldier's block covers it. Two cells
        // short of the destination along x, the blocks share one column, so 6 of the 9 cells are
        // expected as CHARACTER. On the frame of arrival the step is already 2 and the whole block
        // is expected.
        for (const auto& c : Block(at))
            if (enemy.F.ACTION_STEP >= 2 || !reserved.count(c)) expected.insert(c);
        ASSERT_EQ(CellsTagged(GridValues::CHARACTER), expected) << "frame " << frames;
    }
    // A set counts a cell once however many frames are spent in it, so standing still cannot reach
    // this number.
    EXPECT_GT(visited.size(), 20u) << "a long walk";
}

TEST_F(EnemyMovement, AnInjuredEnemyWalksAtHalfSpeedFromTheHit) {
    EnemyControl::BaseEnemy& enemy = Soldier(EnemyTypes::EXPERT, Vec3(0.0f, 0.0f, -10.0f));
    const float speed = enemy.enemyMovement->moveSpeedDefault;
    ASSERT_EQ(speed, 3.0f);
    // The way is 18 units long, at least 6 seconds at speed 3, so the soldier is still walking
    // when both strides are measured.
    Decide(enemy, Move(DecideMoves::RANDOM, Vec3(0.0f, 0.0f, 8.0f)));
    ASSERT_TRUE(RunUntil([&] { return enemy.enemyMovement->IsFollowingPath(); }, 1.0f));
    for (int i = 0; i < 10; ++i)
        Frame();
    // Each call advances the world by one frame. It measures the straight distance, so it equals
    // speed times DT only where the path does not bend.
    auto stride = [&] {
        const Vec3 before = enemy.GetTransform().Position();
        Frame();
        return glm::distance(before, enemy.GetTransform().Position());
    };
    EXPECT_NEAR(stride(), speed * DT, 1e-4f);
    // The first deadly hit only injures an EXPERT, as the next check confirms, so the walk can go
    // on.
    enemy.Death(Constants::BulletTypes::HAND_GUN);
    ASSERT_TRUE(enemy.IsInjured());
    EXPECT_NEAR(stride(), speed * 0.5f * DT, 1e-4f) << "on the path already under way";
    EXPECT_TRUE(enemy.enemyMovement->IsFollowingPath());
}

TEST_F(EnemyMovement, AFrozenWalkerStandsStillWhileItsTimersRun) {
    EnemyControl::BaseEnemy& enemy = Soldier(EnemyTypes::NORMAL, Vec3(0.0f, 0.0f, -8.0f));
    enemy.F.THINK_TIME = {0.2f};
    // A dodge thinks before it walks.
    Decide(enemy, Move(DecideMoves::ESCAPE_FROM_BULLET, Vec3(0.0f, 0.0f, -2.0f)));
    ASSERT_TRUE(RunUntil([&] { return enemy.F.TARGET_ACTION_STEP == 2; }, 1.0f));
    enemy.FreezeEnemy(0.6f);
    const Vec3 frozenAt = enemy.GetTransform().Position();
    // These frames must outlast the 0.2 s of thinking and still end inside the 0.6 s freeze. A
    // change to DT or to either time has to keep that order.
    for (int i = 0; i < 20; ++i)
        Frame();
    EXPECT_EQ(enemy.F.ACTION_STEP, 2) << "the think pause ended while frozen";
    EXPECT_EQ(enemy.F.TARGET_ACTION_STEP, 2) << "but the walk waits for the thaw";
    EXPECT_FALSE(enemy.enemyMovement->IsFollowingPath());
    ASSERT_TRUE(RunUntil([&] { return enemy.enemyMovement->IsFollowingPath(); }, 1.0f));

    for (int i = 0; i < 10; ++i)
        Frame();
    enemy.FreezeEnemy(0.4f);
    const Vec3 midWalk = enemy.GetTransform().Position();
    // The distance proves that the second freeze catches the soldier in the middle of its walk.
    EXPECT_GT(glm::distance(midWalk, frozenAt), 0.3f);
    for (int i = 0; i < 15; ++i) {
        Frame();
        // Checked on every frame, so a step that is taken and then undone would also be caught.
        ASSERT_LT(glm::distance(enemy.GetTransform().Position(), midWalk), 1e-5f) << "frame " << i;
    }
    EXPECT_TRUE(enemy.enemyMovement->IsFollowingPath());
    // The think pause is a step of its own before the walk, so a dodge is over at step 3 where a
    // plain move is over at step 2.
    ASSERT_TRUE(RunUntil([&] { return enemy.F.ACTION_STEP >= 3; }, 4.0f));
    EXPECT_LT(glm::distance(enemy.GetTransform().Position(), Vec3(0.0f, 0.0f, -2.0f)), 0.3f);
}
