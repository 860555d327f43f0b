/*
 * Checks the queue that carries work from other threads to the thread that pumps it. The tests
 * post closures, then call Pump on the test's own thread or tick an engine that holds the module,
 * and look at what ran, in which order and how many items Pump reported. Each dispatcher is made
 * on the test thread, which is therefore the main thread the assertions speak of.
 */
#include "engine/net/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace {

using engine::MainThreadDispatcher;

TEST(DispatcherTest, WorkFromManyThreadsRunsOnceInPerThreadOrderOnTheMainThread) {
    MainThreadDispatcher dispatcher;
    constexpr int THREADS = 8;
    constexpr int ITEMS = 2000;
    // Touched only by posted work, i.e. only on the main thread: no lock on purpose.
    std::map<int, std::vector<int>> seen;
    int offMainThread = 0;
    std::atomic<int> postersDone{0};

    std::vector<std::thread> posters;
    for (int t = 0; t < THREADS; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < ITEMS; ++i) {
                // t and i are copied because the poster's loop, and even the poster itself, may be
                // over before the item runs.
                dispatcher.Post([&, t, i] {
                    if (!dispatcher.IsMainThread()) ++offMainThread;
                    seen[t].push_back(i);
                });
            }
            // Counted after the last Post, so once the loop below reads THREADS every item has
            // been queued.
            postersDone.fetch_add(1);
        });
    }
    // Pump while the posters are still busy, as the game loop would.
    while (postersDone.load() < THREADS)
        dispatcher.Pump();
    for (std::thread& poster : posters)
        poster.join();
    // The last poster may queue items after the loop's final pump took its batch; this pump runs
    // what is left.
    dispatcher.Pump();

    EXPECT_EQ(offMainThread, 0);
    EXPECT_EQ(dispatcher.PendingCount(), 0u);
    ASSERT_EQ(seen.size(), static_cast<size_t>(THREADS));
    for (const auto& [thread, items] : seen) {
        ASSERT_EQ(items.size(), static_cast<size_t>(ITEMS)) << "thread " << thread;
        for (int i = 0; i < ITEMS; ++i)
            ASSERT_EQ(items[i], i) << "thread " << thread;
    }
}

TEST(DispatcherTest, WorkPostedWhilePumpingWaitsForTheNextPump) {
    MainThreadDispatcher dispatcher;
    std::vector<std::string> order;
    dispatcher.Post([&] {
        order.push_back("a");
        dispatcher.Post([&] { order.push_back("c"); });
    });
    dispatcher.Post([&] { order.push_back("b"); });

    // Pump takes only the two items queued when it began. "c", posted by the first of them, stays
    // pending, so work that posts more work cannot keep one Pump going forever.
    EXPECT_EQ(dispatcher.Pump(), 2u);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(dispatcher.PendingCount(), 1u);
    EXPECT_EQ(dispatcher.Pump(), 1u);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(dispatcher.Pump(), 0u);
}

TEST(DispatcherTest, ThrowingWorkIsLoggedAndTheRestStillRuns) {
    MainThreadDispatcher dispatcher;
    engine::LogCapture log;
    int ran = 0;
    dispatcher.Post([&] { ++ran; });
    dispatcher.Post([] { throw std::runtime_error("bad callback"); });
    dispatcher.Post([] { throw 7; });
    dispatcher.Post([&] { ++ran; });
    // Items that throw count as run: four taken, two increments, two log lines. The thrown 7 is
    // not a std::exception, so it has to be caught separately.
    EXPECT_EQ(dispatcher.Pump(), 4u);
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(log.Contains("bad callback"));
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(DispatcherTest, PosterOutlivesTheDispatcherSafely) {
    MainThreadDispatcher::Poster poster;
    EXPECT_FALSE(poster.Post([] {})) << "an empty poster goes nowhere";
    auto counter = std::make_shared<int>(0);
    {
        MainThreadDispatcher dispatcher;
        poster = dispatcher.GetPoster();
        EXPECT_TRUE(poster.Post([counter] { ++*counter; }));
        dispatcher.Pump();
        // Never pumped: dropped with the dispatcher, its captures released.
        EXPECT_TRUE(poster.Post([counter] { ++*counter; }));
    }
    EXPECT_EQ(*counter, 1);
    // Only the local pointer is left: neither the closure that ran nor the one dropped unrun still
    // holds a copy.
    EXPECT_EQ(counter.use_count(), 1);
    EXPECT_FALSE(poster.Post([counter] { ++*counter; }));
    EXPECT_EQ(counter.use_count(), 1);
}

}  // namespace

#include "engine/net/DispatcherModule.h"

TEST(DispatcherModule, PostedWorkRunsAtTheNextFrameStart) {
    engine::Engine engine;
    engine.AddModule<engine::DispatcherModule>();
    engine::MainThreadDispatcher* d = engine::DispatcherModule::Of(engine);
    ASSERT_NE(d, nullptr);
    int64_t ranAt = -1;
    std::thread t([&] { d->Post([&] { ranAt = engine.GetTime().frameCount; }); });
    t.join();
    EXPECT_EQ(ranAt, -1);
    engine.Tick(1.0f / 60.0f);
    // The first Tick advances frameCount to 1 before the posted work runs.
    EXPECT_EQ(ranAt, 1);
}
