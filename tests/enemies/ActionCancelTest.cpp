#include <gtest/gtest.h>

#include "ActingEnemyFixture.h"

using namespace enemy_test;

namespace {

class ActionCancel : public ActingEnemyTest {
protected:
    // Hit while the decision runs, as the hero's weapons report it.
    static void IncomingBullet(EnemyControl::BaseEnemy& e) { e.actionCancel->ActionCancelInComingBullet(); }
};

}  // namespace

// Cancelling has to do three things: end the decision, remove the timer that would finish the
// pause, and leave the flag for the next move.
TEST_F(ActionCancel, AnIncomingBulletDuringTheShotsThinkPauseEndsItAndMakesTheNextMoveADodge) {
    PutHero(Vec3(0.0f, 0.0f, 4.0f));
    EnemyControl::BaseEnemy& enemy = Soldier(EnemyTypes::NORMAL, Vec3(0.0f, 0.0f, -4.0f));
    // A pool with one value makes the pause certain: 0.5 s is 25 frames of 0.02 s.
    enemy.F.THINK_TIME = {0.5f};
    const int bullets = enemy.F.BULLET_COUNT;
    engine::LogCapture log;
    Decide(enemy, Shot(DecideShots::GUN));
    // The first frame starts the decision and the second starts its first step, which sets the
    // timer.
    Frame();
    Frame();
    ASSERT_TRUE(enemy.enemyActions->IsInvoking(EnemyControl::EnemyActions::FINISH_THINK));
    // Five more frames are 0.1 s, well inside the pause, so the bullet arrives while the timer is
    // still pending.
    for (int i = 0; i < 5; ++i)
        Frame();

    IncomingBullet(enemy);
    EXPECT_EQ(CountLines(log, "Incoming Bullet Checking.. ActionStep: 1"), 1u);
    EXPECT_EQ(CountLines(log, "Incoming Bullet! Shot Canceling.."), 1u);
    EXPECT_TRUE(enemy.F.IS_NEXT_TIME_ESCAPE_FROM_BULLET);
    EXPECT_FALSE(IsActing(enemy));
    EXPECT_FALSE(enemy.enemyActions->IsInvoking(EnemyControl::EnemyActions::FINISH_THINK));
    // 60 frames are 1.2 s, more than twice the pause; a timer left behind would have raised the
    // step and led to a shot by then.
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_EQ(enemy.F.ACTION_STEP, 1) << "the pause never ends";
    EXPECT_EQ(enemy.F.BULLET_COUNT, bullets) << "no shot";
}

TEST_F(ActionCancel, AnIncomingBulletLeavesAWalkAloneUntilItHasArrived) {
    PutHero(Vec3(0.0f, 0.0f, 8.0f));
    EnemyControl::BaseEnemy& enemy = Soldier(EnemyTypes::NORMAL, Vec3(0.0f, 0.0f, -6.0f));
    Decide(enemy, Move(DecideMoves::SHORT, Vec3(0.0f, 0.0f, -3.0f)));
    // The path may not be there in the frame of the decision, so the test waits for the walk
    // itself and not for a fixed number of frames.
    ASSERT_TRUE(RunUntil([&] { return enemy.enemyMovement->IsFollowingPath(); }));
    for (int i = 0; i < 10; ++i)
        Frame();
    // Makes sure that the bullet below comes during the walk and not after a quick arrival.
    ASSERT_EQ(enemy.F.ACTION_STEP, 1);

    IncomingBullet(enemy);
    EXPECT_FALSE(enemy.F.IS_NEXT_TIME_ESCAPE_FROM_BULLET) << "a walk under way goes on";
    EXPECT_TRUE(IsActing(enemy));
    EXPECT_TRUE(enemy.enemyMovement->IsFollowingPath());

    // Reaching step 2 marks the arrival. The decision is still active because the turn to the hero
    // follows, and that part can be cut.
    ASSERT_TRUE(RunUntil([&] { return enemy.F.ACTION_STEP >= 2; }));
    ASSERT_TRUE(IsActing(enemy)) << "arrived, turning to the hero it knows about";
    IncomingBullet(enemy);
    EXPECT_TRUE(enemy.F.IS_NEXT_TIME_ESCAPE_FROM_BULLET);
    EXPECT_FALSE(IsActing(enemy));
}

// Compared with a plain walk, a dodge has a think pause in front, so its arrival is step 3 and not
// 2. A bullet in the pause must not cancel it either, or a soldier under fire would never get
// away.
TEST_F(ActionCancel, ADodgeIsOnlyCutOnceItIsOver) {
    PutHero(Vec3(0.0f, 0.0f, 8.0f));
    EnemyControl::BaseEnemy& enemy = Soldier(EnemyTypes::NORMAL, Vec3(0.0f, 0.0f, -6.0f));
    enemy.F.THINK_TIME = {0.2f};
    Decide(enemy, Move(DecideMoves::ESCAPE_FROM_BULLET, Vec3(0.0f, 0.0f, -4.0f)));
    // Think pause (step 1), then the walk (step 2): both go on.
    for (int step : {1, 2}) {
        // Both counters are needed: the step reached together with the next one as target means
        // that this step has begun and isn't finished.
        ASSERT_TRUE(
            RunUntil([&] { return enemy.F.ACTION_STEP == step && enemy.F.TARGET_ACTION_STEP == step + 1; }));
        IncomingBullet(enemy);
        EXPECT_TRUE(IsActing(enemy)) << "step " << step;
        EXPECT_FALSE(enemy.F.IS_NEXT_TIME_ESCAPE_FROM_BULLET);
    }
    ASSERT_TRUE(RunUntil([&] { return enemy.F.ACTION_STEP >= 3; }));
    ASSERT_TRUE(IsActing(enemy));
    IncomingBullet(enemy);
    EXPECT_TRUE(enemy.F.IS_NEXT_TIME_ESCAPE_FROM_BULLET);
    EXPECT_FALSE(IsActing(enemy));
}

// The soldier at (0, 0, -6) first sees the hero at (0, 0, 4), then loses it
// behind a wall while it still remembers where it was.
class HeroReappears : public ActingEnemyTest {
protected:
    // Leaves a soldier that knows where the hero was but can't see it. The expectations don't stop
    // the helper, since a fatal assertion can't be used in a function that returns a value.
    EnemyControl::BaseEnemy& SoldierThatLostTheHero(float x) {
        PutHero(Vec3(x, 0.0f, 4.0f));
        EnemyControl::BaseEnemy& e = Soldier(EnemyTypes::NORMAL, Vec3(x, 0.0f, -6.0f));
        e.F.VIEW_ANGLE = 90.0f;
        e.F.REMEMBER_TIME = 10.0f;
        e.F.IS_TEST_ENABLE = false;
        EXPECT_TRUE(RunUntil([&] { return e.F.IS_SEE_HERO; }));
        // Taken while the hero is in sight, before the wall goes up; it is the cell that the later
        // distances are measured from.
        remembered = e.F.REMEMBER_HERO_GRID_INDEX;
        // The wall stands at z = 2, between the soldier at -6 and the hero at 4, and is wide
        // enough to cover the whole line of sight.
        wall = &Wall(Vec3(x, 0.0f, 2.0f), Vec3(12.0f, 3.0f, 0.5f));
        EXPECT_TRUE(RunUntil([&] { return !e.F.IS_SEE_HERO; }));
        EXPECT_TRUE(e.F.IS_HERO_LOCATION_KNOW);
        EXPECT_FALSE(e.F.IS_FIRST_SEE);
        return e;
    }

    // The hero shows itself again at `at`.
    void Reappear(const Vec3& at) {
        // The hero moves before the wall goes, so the soldier can't catch sight of it at the old
        // place first.
        PutHero(at);
        wall->SetActive(false);
    }

    Vec2i remembered{-1, -1};
    // Replaced by each new soldier's wall, so a test destroys the old one at the end of its round.
    engine::Object* wall = nullptr;
};

struct Reappearance {
    const char* name;
    Vec3 offset;  // from where the hero was first seen
    bool cancels;
};
// More than 10 cells (a squared distance of 100) away cancels; within, nothing.
const Reappearance REAPPEARANCES[] = {
    {"far", Vec3(4.5f, 0.0f, 1.5f), true},
    {"near", Vec3(1.0f, 0.0f, 0.5f), false},
};

TEST_F(HeroReappears, FarFromWhereItWasItCutsALookAroundShort) {
    // The rounds share one scene, so each gets its own lane: x = -3 for the first, 0 for the
    // second.
    float x = -3.0f;
    for (const Reappearance& r : REAPPEARANCES) {
        SCOPED_TRACE(r.name);
        EnemyControl::BaseEnemy& enemy = SoldierThatLostTheHero(x);
        const Vec3 seenAt = heroObject->GetTransform().Position();
        x += 3.0f;
        // Looks stay within the field of view: 10 degrees is no turn at all, 350 a slow one.
        enemy.F.AVAILABLE_CHECK_ANGLES = {10.0f, 350.0f};
        enemy.F.WAITING_TIME = {2.0f};
        Decide(enemy, Wait(DecideWaits::CHECK_AROUND));
        // The first look is under way once step 2 is the target; its wait of 2 s is the one to be
        // cut.
        ASSERT_TRUE(RunUntil([&] { return enemy.F.TARGET_ACTION_STEP == 2; }));
        for (int i = 0; i < 5; ++i)
            Frame();
        ASSERT_EQ(enemy.F.MULTIPLE_WAIT.size(), 2u);
        // Checks the table against the grid itself: if the cell size changed, an offset could land
        // on the wrong side of 100 and the case would no longer test what its name says.
        const int moved = AStar::Grid::GetDistanceBetweenTwoGrids(
            grid->GetGridIndexFromWorldPosition(seenAt + r.offset), remembered);
        ASSERT_EQ(moved > 100, r.cancels) << moved;
        engine::LogCapture log;
        Reappear(seenAt + r.offset);
        ASSERT_TRUE(RunUntil([&] { return enemy.F.IS_SEE_HERO; }, 0.2f));
        if (r.cancels) {
            EXPECT_EQ(CountLines(log, "Hero Change Position More.. Action Cancel.."), 1u);
            // A timer still pending would raise the step a second time, after the cancel has
            // already moved it on.
            EXPECT_FALSE(enemy.enemyActions->IsInvoking(EnemyControl::EnemyActions::FINISH_WAIT));
            // The cancel pushes the step to 2, past the remaining look, and the next frame answers
            // that with the turn to the hero.
            EXPECT_EQ(enemy.F.ACTION_STEP, 2);
            Frame();
            EXPECT_EQ(CountLines(log, "Wait Canceling.. Turn To Hero."), 1u);
            ASSERT_TRUE(RunUntil([&] { return !IsActing(enemy); }, 0.5f));
            EXPECT_TRUE(enemy.F.IS_LOOK_TO_HERO);
        } else {
            EXPECT_EQ(CountLines(log, "Hero Change Position More.. Action Cancel.."), 0u);
            EXPECT_TRUE(enemy.enemyActions->IsInvoking(EnemyControl::EnemyActions::FINISH_WAIT));
            // At most 0.5 s has passed since the look began, so with a wait of 2 s step 1 can only
            // have ended through a cancel.
            for (int i = 0; i < 10; ++i)
                Frame();
            EXPECT_TRUE(IsActing(enemy));
            EXPECT_EQ(enemy.F.ACTION_STEP, 1) << "the look-around goes on";
        }
        // Clears the scene for the next round: no soldier, no wall, and a hero that nobody sees.
        enemy.Death(Constants::BulletTypes::HAND_GUN);
        E().Destroy(wall);
        HideHero();
    }
}

TEST_F(HeroReappears, FarFromWhereItWasAWalkStopsAtTheNextCellThatIsNoObstacle) {
    float x = -3.0f;
    for (const Reappearance& r : REAPPEARANCES) {
        SCOPED_TRACE(r.name);
        EnemyControl::BaseEnemy& enemy = SoldierThatLostTheHero(x);
        const Vec3 seenAt = heroObject->GetTransform().Position();
        x += 3.0f;
        // Straight ahead of the soldier, about 5 m away, so the path runs along one column of
        // cells and the cells ahead are easy to name.
        const Vec3 destination(enemy.GetTransform().Position().x, 0.0f, -1.0f);
        Decide(enemy, Move(DecideMoves::CLOSE_TO_HERO, destination));
        ASSERT_TRUE(RunUntil([&] { return enemy.enemyMovement->IsFollowingPath(); }));
        for (int i = 0; i < 10; ++i)
            Frame();
        engine::LogCapture log;
        Reappear(seenAt + r.offset);
        ASSERT_TRUE(RunUntil([&] { return enemy.F.IS_SEE_HERO; }, 0.2f));
        if (r.cancels) {
            // Sighting the hero only raises a request. The walk goes on until it enters a new cell
            // that isn't an obstacle.
            ASSERT_TRUE(enemy.F.IS_MOVE_ACTION_CANCEL);
            // The next two cells ahead stand in for an obstacle's cells: it walks on through them.
            const Vec2i at = enemy.F.GRID_INDEX;
            // Set once the walk is under way, so the path still leads through these cells. From
            // (a, b) the soldier passes (a, b+1) and (a, b+2) and stops in (a, b+3).
            area->SetGridValue(at + Vec2i(0, 1), GridValues::OBSTACLE);
            area->SetGridValue(at + Vec2i(0, 2), GridValues::OBSTACLE);
            ASSERT_TRUE(RunUntil([&] { return !enemy.F.IS_MOVE_ACTION_CANCEL; }, 2.0f));
            EXPECT_EQ(enemy.F.GRID_INDEX, at + Vec2i(0, 3));
            EXPECT_EQ(CountLines(log, "Move Action Canceling.."), 1u);
            EXPECT_FALSE(enemy.enemyMovement->IsFollowingPath());
            EXPECT_EQ(area->GetGridValue(grid->GetGridIndexFromWorldPosition(destination)), GridValues::EMPTY)
                << "the destination is released";
            const Vec3 stoppedAt = enemy.GetTransform().Position();
            for (int i = 0; i < 30; ++i)
                Frame();
            // A path merely paused would carry the soldier on within these 0.6 s.
            EXPECT_LT(glm::distance(enemy.GetTransform().Position(), stoppedAt), 1e-4f) << "it stays";
            // Shows that the walk was cut and had not simply arrived.
            EXPECT_GT(glm::distance(stoppedAt, destination), 1.0f);
            // The grid serves the next round too, so the marked cells have to be given back.
            area->SetGridValue(at + Vec2i(0, 1), GridValues::EMPTY);
            area->SetGridValue(at + Vec2i(0, 2), GridValues::EMPTY);
        } else {
            EXPECT_FALSE(enemy.F.IS_MOVE_ACTION_CANCEL);
            ASSERT_TRUE(RunUntil([&] { return enemy.F.ACTION_STEP >= 2; }, 3.0f));
            EXPECT_LT(glm::distance(enemy.GetTransform().Position(), destination), 0.25f)
                << "walked all the way";
        }
        enemy.Death(Constants::BulletTypes::HAND_GUN);
        E().Destroy(wall);
        HideHero();
    }
}

// The stop request is a flag that only a path walk clears. Raised after the walk, it outlives the
// decision, keeps later sightings from cancelling and then ends the next walk at once.
TEST_F(ActionCancel, AStopRequestRaisedTooLateWaitsForTheNextWalkAndBlocksOtherCancels) {
    PutHero(Vec3(0.0f, 0.0f, 8.0f));
    EnemyControl::BaseEnemy& enemy = Soldier(EnemyTypes::NORMAL, Vec3(0.0f, 0.0f, -6.0f));
    enemy.F.IS_TEST_ENABLE = false;
    Decide(enemy, Move(DecideMoves::SHORT, Vec3(0.0f, 0.0f, -5.0f)));
    ASSERT_TRUE(RunUntil([&] { return enemy.F.ACTION_STEP >= 2; }));
    // The walk has ended; the hero turns up during the turn to it.
    enemy.F.IS_FIRST_SEE = true;
    // Called directly in place of a real sighting. The decision is still a move, so the request is
    // raised although no walk is left to answer it.
    enemy.actionCancel->ActionCancelFirstSeeHero();
    EXPECT_TRUE(enemy.F.IS_MOVE_ACTION_CANCEL);
    ASSERT_TRUE(RunUntil([&] { return !IsActing(enemy); }));
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_TRUE(enemy.F.IS_MOVE_ACTION_CANCEL) << "nothing walked, nothing cleared it";

    // Meanwhile no sighting cancels anything.
    enemy.F.AVAILABLE_CHECK_ANGLES = {10.0f, 350.0f};
    enemy.F.WAITING_TIME = {2.0f};
    Decide(enemy, Wait(DecideWaits::CHECK_AROUND));
    ASSERT_TRUE(RunUntil([&] { return enemy.F.TARGET_ACTION_STEP == 2; }));
    enemy.F.IS_FIRST_SEE = true;
    enemy.actionCancel->ActionCancelFirstSeeHero();
    EXPECT_EQ(enemy.F.ACTION_STEP, 1) << "the look-around is not cut";
    // The call gave up before using the sighting, so this flag is still set; had it cancelled, the
    // look-around's step would have moved on.
    EXPECT_TRUE(enemy.F.IS_FIRST_SEE);
    ASSERT_TRUE(RunUntil([&] { return !IsActing(enemy); }, 3.0f));

    // The next path walk stops at its first new cell.
    const Vec2i start = enemy.F.GRID_INDEX;
    Decide(enemy, Move(DecideMoves::SHORT, enemy.GetTransform().Position() + Vec3(0.0f, 0.0f, 3.0f)));
    ASSERT_TRUE(RunUntil([&] { return !enemy.F.IS_MOVE_ACTION_CANCEL; }, 2.0f));
    // One cell out of a walk of 3 m: the old request is met at the first change of cell, and only
    // then cleared.
    EXPECT_EQ(enemy.F.GRID_INDEX, start + Vec2i(0, 1));
    EXPECT_FALSE(enemy.enemyMovement->IsFollowingPath());
}

// After an action has ended its kinds stay in the record; a bullet fired at the
// enemy between actions must not turn that old action into a dodge.
TEST_F(ActionCancel, AnIncomingBulletAfterTheActionHasEndedChangesNothing) {
    struct Ended {
        const char* name;
        AI::DecideReturn decide;
    };
    const Ended ENDED[] = {
        {"gun shot", Shot(DecideShots::GUN)},
        {"look at the hero", Wait(DecideWaits::LOOK_HERO)},
        {"walk", Move(DecideMoves::SHORT, Vec3(0.0f, 0.0f, -5.0f))},
    };
    for (const Ended& ended : ENDED) {
        SCOPED_TRACE(ended.name);
        PutHero(Vec3(0.0f, 0.0f, 4.0f));
        EnemyControl::BaseEnemy& enemy = Soldier(EnemyTypes::NORMAL, Vec3(0.0f, 0.0f, -6.0f));
        enemy.F.THINK_TIME = {0.1f};
        enemy.F.WAITING_TIME = {0.1f};
        Decide(enemy, ended.decide);
        ASSERT_TRUE(RunUntil([&] { return IsActing(enemy); }));
        ASSERT_TRUE(RunUntil([&] { return !IsActing(enemy); }));
        engine::LogCapture log;
        IncomingBullet(enemy);
        EXPECT_FALSE(enemy.F.IS_NEXT_TIME_ESCAPE_FROM_BULLET) << "no action runs to cancel";
        EXPECT_EQ(CountLines(log, "Incoming Bullet! Shot Canceling.."), 0u);
        EXPECT_EQ(CountLines(log, "Incoming Bullet! Wait Canceling.."), 0u);
        enemy.Death(Constants::BulletTypes::HAND_GUN);
        HideHero();
    }
}
