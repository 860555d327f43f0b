/*
 * Checks the rules of a Task: the first Complete or Fail settles it, from whichever thread, and
 * its continuations then go through the dispatcher instead of running on the spot. The tests
 * attach continuations with Then, settle the task on the test thread or on a worker that holds a
 * copy, and pump to let them run. Copies share one state, so settling the worker's copy also
 * settles the original.
 */
#include "engine/net/Task.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/MainThreadDispatcher.h"

namespace {

using engine::MainThreadDispatcher;
using engine::Task;

TEST(TaskTest, ThenAddedBeforeCompletionRunsOnTheMainThreadAtPump) {
    MainThreadDispatcher dispatcher;
    Task<std::string> task(dispatcher);
    std::vector<std::string> calls;
    task.Then([&](const Task<std::string>& done) {
        EXPECT_TRUE(dispatcher.IsMainThread());
        // A failed ASSERT returns from this lambda only, so it would also show below as a missing
        // entry in calls.
        ASSERT_TRUE(done.IsDone());
        ASSERT_FALSE(done.IsFaulted());
        calls.push_back("first " + done.Result());
    });
    task.Then([&](const Task<std::string>& done) { calls.push_back("second " + done.Result()); });
    EXPECT_FALSE(task.IsDone());

    std::thread worker([task]() mutable { EXPECT_TRUE(task.Complete("payload")); });
    worker.join();
    EXPECT_TRUE(task.IsDone());
    EXPECT_TRUE(calls.empty()) << "continuations never run on the completing thread";

    dispatcher.Pump();
    EXPECT_EQ(calls, (std::vector<std::string>{"first payload", "second payload"}));
    dispatcher.Pump();
    EXPECT_EQ(calls.size(), 2u) << "each continuation runs once";
}

TEST(TaskTest, OnceDoneIsSeenTheNextPumpRunsTheContinuations) {
    // A poller that sees IsDone() and pumps once must not miss a continuation
    // queued a moment later by the completing thread. Many rounds, to hit the window.
    MainThreadDispatcher dispatcher;
    for (int round = 0; round < 300; ++round) {
        Task<int> task(dispatcher);
        bool ran = false;
        task.Then([&](const Task<int>&) { ran = true; });
        std::thread worker([task]() mutable { task.Complete(1); });
        while (!task.IsDone())
            std::this_thread::yield();
        // Pumped before the join on purpose. Joining first would let the worker finish completely
        // and close the window this test is after.
        dispatcher.Pump();
        worker.join();
        ASSERT_TRUE(ran) << "round " << round;
    }
}

TEST(TaskTest, ThenAddedAfterCompletionStillGoesThroughTheDispatcher) {
    MainThreadDispatcher dispatcher;
    Task<int> task(dispatcher);
    ASSERT_TRUE(task.Complete(41));
    int seen = 0;
    // The task is already done, yet Then only queues: seen stays 0 until the pump makes it 41 + 1
    // = 42.
    task.Then([&](const Task<int>& done) { seen = done.Result() + 1; });
    EXPECT_EQ(seen, 0) << "not inside Then";
    dispatcher.Pump();
    EXPECT_EQ(seen, 42);
}

TEST(TaskTest, CompletedOnceFirstCompletionWins) {
    MainThreadDispatcher dispatcher;
    Task<int> task(dispatcher);
    int runs = 0;
    task.Then([&](const Task<int>&) { ++runs; });
    EXPECT_TRUE(task.Complete(1));
    // Late calls return false and leave the value, the error and the queued continuation as the
    // first completion set them.
    EXPECT_FALSE(task.Complete(2));
    EXPECT_FALSE(task.Fail("late"));
    dispatcher.Pump();
    EXPECT_EQ(task.Result(), 1);
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_EQ(task.Error(), "");
    EXPECT_EQ(runs, 1);
}

TEST(TaskTest, RacingCompletionsFromManyThreadsPickExactlyOneWinner) {
    MainThreadDispatcher dispatcher;
    Task<int> task(dispatcher);
    int runs = 0;
    task.Then([&](const Task<int>&) { ++runs; });
    std::atomic<int> winners{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([task, t, &winners]() mutable {
            // Odd threads complete and even ones fail, so the two calls race each other too:
            // thread 3 tries Complete(3), thread 4 tries Fail("thread 4"). Which one wins is left
            // open; only the number of winners is checked.
            bool won = t % 2 ? task.Complete(t) : task.Fail("thread " + std::to_string(t));
            if (won) winners.fetch_add(1);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    dispatcher.Pump();
    EXPECT_EQ(winners.load(), 1);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(task.IsDone());
}

TEST(TaskTest, FailedTaskCarriesItsErrorToTheContinuation) {
    MainThreadDispatcher dispatcher;
    Task<int> task(dispatcher);
    std::string error;
    task.Then([&](const Task<int>& done) {
        ASSERT_TRUE(done.IsFaulted());
        error = done.Error();
    });
    // IsFaulted is false both while pending and after success, so it tells nothing until IsDone is
    // true.
    EXPECT_FALSE(task.IsFaulted()) << "not faulted while pending";
    EXPECT_TRUE(task.Fail("connection refused"));
    dispatcher.Pump();
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(error, "connection refused");
}

TEST(TaskTest, CompletionAfterTheDispatcherIsGoneDropsTheContinuation) {
    auto dispatcher = std::make_unique<MainThreadDispatcher>();
    Task<int> task(*dispatcher);
    bool ran = false;
    task.Then([&](const Task<int>&) { ran = true; });
    dispatcher.reset();
    // Settling still succeeds and keeps the value; only the continuation has nowhere to go.
    EXPECT_TRUE(task.Complete(3));
    EXPECT_EQ(task.Result(), 3);
    EXPECT_FALSE(ran);
}

}  // namespace
