/*
 * Checks that a function run on a worker thread hands its outcome back as a Task, whose
 * continuations run when the dispatcher is pumped. Most tests start a worker, pump until the task
 * is done and compare the value, the error or the thread ids. Others leave the dispatcher's scope
 * while workers may still be busy, since that is the point where it waits for them. The last one
 * switches the workers to inline mode, where the call itself does the work.
 */
#include "engine/net/RunOnWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>
#include <variant>

#include "engine/core/Log.h"

namespace {

using engine::MainThreadDispatcher;
using engine::RunOnWorker;
using engine::Task;

// Pumps until the task is done; the test harness's timeout catches a hang.
template <class T>
void PumpUntilDone(MainThreadDispatcher& dispatcher, const Task<T>& task) {
    while (!task.IsDone()) {
        dispatcher.Pump();
        std::this_thread::yield();
    }
    // The task may become done after the loop's last pump, so its continuations can still be
    // queued here.
    dispatcher.Pump();
}

TEST(RunOnWorkerTest, ValueComesBackToTheMainThread) {
    MainThreadDispatcher dispatcher;
    const auto mainThread = std::this_thread::get_id();
    std::thread::id workerThread;
    auto task = RunOnWorker(dispatcher, [&] {
        // Written by the worker without a lock; the test reads it only after the task is done.
        workerThread = std::this_thread::get_id();
        return std::string("entries");
    });
    static_assert(std::is_same_v<decltype(task), Task<std::string>>);
    std::string got;
    bool onMain = false;
    task.Then([&](const Task<std::string>& done) {
        onMain = dispatcher.IsMainThread();
        got = done.Result();
    });
    PumpUntilDone(dispatcher, task);
    EXPECT_EQ(got, "entries");
    EXPECT_TRUE(onMain);
    EXPECT_NE(workerThread, mainThread);
    // The task completes just before its thread ends; Pump joins the thread once it has.
    while (dispatcher.Workers().Count() > 0) {
        dispatcher.Pump();
        std::this_thread::yield();
    }
}

TEST(RunOnWorkerTest, ExceptionsBecomeErrors) {
    MainThreadDispatcher dispatcher;
    engine::LogCapture log;
    // The return type is spelled out because a body that only throws would otherwise be deduced as
    // void, giving a Task of std::monostate.
    auto thrown = RunOnWorker(dispatcher, []() -> int { throw std::runtime_error("timeout after 10 s"); });
    auto odd = RunOnWorker(dispatcher, []() -> int { throw 42; });
    PumpUntilDone(dispatcher, thrown);
    PumpUntilDone(dispatcher, odd);
    EXPECT_TRUE(thrown.IsFaulted());
    EXPECT_EQ(thrown.Error(), "timeout after 10 s");
    EXPECT_TRUE(odd.IsFaulted());
    // A thrown int carries no message, so the task reports a fixed text.
    EXPECT_EQ(odd.Error(), "unknown exception");
    EXPECT_TRUE(log.Lines().empty()) << "the task reports it; nothing escapes to the thread";
}

TEST(RunOnWorkerTest, VoidAndMoveOnlyFunctions) {
    MainThreadDispatcher dispatcher;
    auto owned = std::make_unique<int>(5);
    int result = 0;
    // Capturing the unique_ptr makes the lambda move-only, so this compiles only while RunOnWorker
    // never copies its function.
    auto task = RunOnWorker(dispatcher, [owned = std::move(owned), &result] { result = *owned; });
    static_assert(std::is_same_v<decltype(task), Task<std::monostate>>);
    PumpUntilDone(dispatcher, task);
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_EQ(result, 5);
}

TEST(RunOnWorkerTest, DispatcherWaitsForItsWorkersBeforeItGoes) {
    // A worker still running when the dispatcher dies must not touch freed memory:
    // the destructor joins it, and its late continuation is dropped unrun.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    bool continued = false;
    // Optional, so that the handle can be filled inside the block and still be read after the
    // dispatcher is gone.
    std::optional<Task<int>> task;
    {
        MainThreadDispatcher dispatcher;
        task = RunOnWorker(dispatcher, [finished] {
            // Long enough that the worker is most likely still running when the block ends.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            finished->store(true);
            return 1;
        });
        task->Then([&](const Task<int>&) { continued = true; });
    }
    EXPECT_TRUE(finished->load());
    EXPECT_TRUE(task->IsDone());
    EXPECT_EQ(task->Result(), 1);
    EXPECT_FALSE(continued);
}

TEST(RunOnWorkerTest, WorkersStartedByWorkersAreWaitedForToo) {
    auto inner = std::make_shared<std::atomic<bool>>(false);
    {
        MainThreadDispatcher dispatcher;
        // The inner worker may be started while the destructor is already waiting for the outer
        // one, so waiting once for the workers known at the start would not be enough.
        RunOnWorker(dispatcher, [&dispatcher, inner] {
            RunOnWorker(dispatcher, [inner] {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                inner->store(true);
            });
        });
    }
    EXPECT_TRUE(inner->load());
}

TEST(RunOnWorkerTest, InlineModeRunsOnTheCallingThreadForDeterministicRuns) {
    MainThreadDispatcher dispatcher;
    dispatcher.Workers().SetRunInline(true);
    std::thread::id ranOn;
    auto task = RunOnWorker(dispatcher, [&] {
        ranOn = std::this_thread::get_id();
        return 7;
    });
    // The function has already run inside the RunOnWorker call, so the task is done before any
    // pump.
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(task.IsDone());
    int seen = 0;
    task.Then([&](const Task<int>& done) { seen = done.Result(); });
    EXPECT_EQ(seen, 0) << "continuations still wait for Pump";
    dispatcher.Pump();
    EXPECT_EQ(seen, 7);
}

}  // namespace
