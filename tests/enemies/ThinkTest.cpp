/*
 * Follows a decision from the thinking step into the action code. The first test feeds answers
 * straight to OnThinkDone and watches the log, the IS_THINKING flag and the stored decision as
 * frames pass. The second sends a move that needs a path and shows that the search waits in the
 * shared ActionManager queue and reads the enemy's position only when it runs.
 */
#include <gtest/gtest.h>

#include "ActingEnemyFixture.h"

using namespace enemy_test;

using EnemyThink = ActingEnemyTest;

TEST_F(EnemyThink, EveryAnswerIsLoggedAndAVoidOneMakesTheEnemyThinkAgain) {
    EnemyControl::BaseEnemy& enemy = Soldier(EnemyTypes::NORMAL, Vec3(0.0f, 0.0f, -6.0f));
    // With the test flag on, OnThinkDone logs no decision, as the last part of this test shows, so
    // it has to be off for the line counts.
    enemy.F.IS_TEST_ENABLE = false;
    Frame();
    ASSERT_TRUE(enemy.F.IS_THINKING);
    engine::LogCapture log;

    // A default answer has NONE in each field and still asks for a path, which is why the logged
    // line ends in True.
    AI::DecideReturn none;
    enemy.F.DECIDE = none;
    enemy.threadControl->OnThinkDone(enemy.F.DECIDE);
    EXPECT_EQ(
        CountLines(log,
                   "Enemy AI Decide - ROOT: NONE WAIT: NONE SHOT: NONE MOVE: NONE (Is Need Path Find: True)"),
        1u);
    EXPECT_EQ(CountLines(log, "No Decide.. Think Again!"), 1u);
    EXPECT_FALSE(enemy.F.IS_THINKING);
    Frame();
    EXPECT_TRUE(enemy.F.IS_THINKING) << "thinks again in the next frame";
    EXPECT_EQ(
        CountLines(log, "============================ Starting New Decide! ============================="),
        1u);

    // A real answer waits for the next frame update; thinking stays on until it starts.
    AI::DecideReturn sniperStep = Move(DecideMoves::SNIPER_TO_OUTSIDE, Vec3(-8.0f, 0.0f, -6.0f), false);
    enemy.F.DECIDE = sniperStep;
    enemy.threadControl->OnThinkDone(enemy.F.DECIDE);
    EXPECT_EQ(
        CountLines(log,
                   "Enemy AI Decide - ROOT: MOVE WAIT: NONE SHOT: NONE MOVE: SNIPER_TO_OUTSIDE (Is Need "
                   "Path Find: False)"),
        1u);
    EXPECT_TRUE(enemy.F.IS_THINKING);
    // The answer is copied to both the decide and the cancel side at once, before a frame has run.
    EXPECT_EQ(enemy.decideImplementation->DecideCurrent.Root, DecideRoots::MOVE);
    EXPECT_EQ(enemy.actionCancel->Decide.Move, DecideMoves::SNIPER_TO_OUTSIDE);
    Frame();
    EXPECT_FALSE(enemy.F.IS_THINKING);
    // Starting the action moves the root from DecideCurrent to DecideStartRoot. The emptied
    // current root is what shows that the same answer is not waiting to start again.
    EXPECT_EQ(enemy.decideImplementation->DecideCurrent.Root, DecideRoots::NONE) << "consumed";
    EXPECT_EQ(enemy.decideImplementation->DecideStartRoot, DecideRoots::MOVE);
    EXPECT_EQ(enemy.actionControl->DecideCurrentMove(), DecideMoves::SNIPER_TO_OUTSIDE);

    // A test scene's enemy decides quietly.
    log.Clear();
    // The log was just cleared, so a count of zero speaks for this call alone.
    enemy.F.IS_TEST_ENABLE = true;
    enemy.F.DECIDE = none;
    enemy.threadControl->OnThinkDone(enemy.F.DECIDE);
    EXPECT_EQ(
        CountLines(log,
                   "Enemy AI Decide - ROOT: NONE WAIT: NONE SHOT: NONE MOVE: NONE (Is Need Path Find: True)"),
        0u);
}

TEST_F(EnemyThink, RequestsGoThroughTheActionQueueAndAPathStartsWhereTheEnemyStandsWhenItRuns) {
    EnemyControl::BaseEnemy& enemy = Soldier(EnemyTypes::NORMAL, Vec3(0.0f, 0.0f, -6.0f));
    Game::ActionManager& queue = *Game::ActionManager::Instance();
    // The queue is a shared instance, so it must be empty here for the count of one below to mean
    // this enemy's request.
    ASSERT_EQ(queue.WaitingCount(), 0u);
    Decide(enemy, Move(DecideMoves::SHORT, Vec3(0.0f, 0.0f, -2.0f)));
    Frame();
    ASSERT_EQ(queue.WaitingCount(), 1u) << "the path request waits its turn";
    // It moves before the search runs: the path starts from there.
    const Vec3 movedTo(2.0f, 0.0f, -6.0f);
    enemy.GetTransform().SetPosition(movedTo);
    // One frame leaves the request waiting; stepping further lets the queue reach it and the move
    // enter step 1 with its path filled in.
    ASSERT_TRUE(RunUntil([&] { return enemy.F.ACTION_STEP == 1; }, 1.0f));
    const AStar::Path& path = enemy.enemyMovement->path;
    ASSERT_FALSE(path.lookPoints.empty());
    // A straight run from the new start would need a turn; from the old one it would not.
    EXPECT_GE(path.lookPoints.size(), 2u);
    // Only the start follows the enemy: the last look point still falls in the cell of the target
    // given with the decision.
    EXPECT_EQ(grid->GetGridIndexFromWorldPosition(path.lookPoints.back()),
              grid->GetGridIndexFromWorldPosition(Vec3(0.0f, 0.0f, -2.0f)));
}
