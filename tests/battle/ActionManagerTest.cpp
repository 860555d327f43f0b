/*
 * Checks that queued actions run one at a time, in order, every second frame, and that none are
 * lost or run after the battle is left. The fixture loads a battle scene that creates the manager,
 * then ticks once so that the queue is already running when a test adds its first action. Recorded
 * actions note their id and the frame they ran in, and the tests compare those notes after ticking
 * the engine by hand.
 */
#include <gtest/gtest.h>

#include <thread>

#include "battle/ActionManager.h"
#include "engine/core/Engine.h"

using Game::ActionManager;

namespace {
constexpr float FRAME = 1.0f / 60.0f;

struct QueueFixture : ::testing::Test {
    engine::Engine engine;
    ActionManager* manager = nullptr;
    std::vector<std::pair<int, int64_t>> ran;  // action id, frame
    void SetUp() override {
        engine.RegisterScene(7, "battle", [this](engine::Scene&) {
            manager = &engine.CreateObject("Action Manager").AddComponent<ActionManager>();
        });
        engine.LoadScene(7);
        engine.Tick(FRAME);  // frame 1: starts the queue
    }
    ActionManager::Action Record(int id) {
        return [this, id] { ran.emplace_back(id, engine.GetTime().frameCount); };
    }
};
}  // namespace

TEST_F(QueueFixture, OneActionEveryTwoFramesInOrder) {
    for (int i = 0; i < 10; ++i) manager->AddAction(Record(i));
    for (int f = 0; f < 25; ++f) engine.Tick(FRAME);
    ASSERT_EQ(ran.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(ran[i].first, i);
        // Action 0 runs in frame 2 and action 9 in frame 20. The 25 ticks after the fixture's one
        // leave room to spare.
        EXPECT_EQ(ran[i].second, 2 + 2 * i) << "taken and run in frame 2, then every second frame";
    }
}

TEST_F(QueueFixture, AnActionAddedByAnActionWaitsItsTurn) {
    manager->AddAction([this] {
        ran.emplace_back(0, engine.GetTime().frameCount);
        manager->AddAction(Record(1));
    });
    for (int f = 0; f < 6; ++f) engine.Tick(FRAME);
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_EQ(ran[1].second, ran[0].second + 2);
}

TEST_F(QueueFixture, KeepsRunningWhilePaused) {
    // Stops game time while frames go on, so the queue has to count frames and not scaled seconds.
    engine.GetTime().timeScale = 0.0f;
    for (int i = 0; i < 3; ++i) manager->AddAction(Record(i));
    for (int f = 0; f < 6; ++f) engine.Tick(FRAME);
    EXPECT_EQ(ran.size(), 3u);
}

TEST_F(QueueFixture, WorkerThreadsLoseNothing) {
    std::atomic<int> runs{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 8; ++t) {
        workers.emplace_back([&] {
            for (int i = 0; i < 50; ++i) manager->AddAction([&] { ++runs; });
        });
    }
    // The main thread keeps taking while the workers add.
    for (int f = 0; f < 100; ++f) engine.Tick(FRAME);
    for (auto& w : workers) w.join();
    // Eight workers adding 50 actions each make 400, and at two frames apiece these need 800
    // frames even if none ran earlier.
    for (int f = 0; f < 800; ++f) engine.Tick(FRAME);
    EXPECT_EQ(runs.load(), 400);
    EXPECT_EQ(manager->WaitingCount(), 0u);
}

TEST_F(QueueFixture, LeavingTheBattleDropsWaitingActions) {
    engine.RegisterScene(2, "menu", [](engine::Scene&) {});
    for (int i = 0; i < 5; ++i) manager->AddAction(Record(i));
    engine.Tick(FRAME);
    engine.LoadScene(2);
    for (int f = 0; f < 10; ++f) engine.Tick(FRAME);
    // The single tick before leaving was frame 2, which ran the first action. The other four must
    // never run.
    EXPECT_EQ(ran.size(), 1u);
    EXPECT_EQ(ActionManager::Instance(), nullptr);
}
