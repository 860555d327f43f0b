#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

using engine::Engine;
using engine::Routine;

namespace {
constexpr float FRAME = 1.0f / 60.0f;

class Timers : public engine::Component {
public:
    std::vector<std::string> log;
    void Note(const std::string& s) { log.push_back(s + "@" + std::to_string(GetTime().frameCount)); }

    Routine GameWait(float s) {
        co_await engine::WaitSeconds(s);
        Note("game");
    }
    Routine RealWait(float s) {
        co_await engine::WaitRealSeconds(s);
        Note("real");
    }
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) co_await engine::WaitNextFrame();
        Note("frames");
    }
    Routine Until(const bool* flag) {
        co_await engine::WaitUntil([flag] { return *flag; });
        Note("until");
    }
    Routine Fixed() {
        co_await engine::WaitFixedStep();
        Note(GetTime().inFixedStep ? "fixed-in-step" : "fixed-outside");
    }
    Routine Child() {
        Note("child-begin");
        co_await engine::WaitNextFrame();
        Note("child-end");
    }
    Routine Parent() {
        Note("parent-begin");
        co_await Child();
        Note("parent-end");
    }
    // Waits of every kind in turn; the first condition counts how often it is asked.
    Routine Mixed(const bool* a, const bool* b, int* asked) {
        co_await engine::WaitUntil([a, asked] {
            ++*asked;
            return *a;
        });
        Note("until-a");
        co_await engine::WaitNextFrame();
        Note("next");
        co_await engine::WaitUntil([b] { return *b; });
        Note("until-b");
        co_await engine::WaitUntil([a] { return !*a; });
        Note("until-not-a");
        co_await engine::WaitSeconds(0.05f);
        Note("seconds");
    }
    Routine Forever() {
        for (;;) {
            co_await engine::WaitNextFrame();
            Note("tick");
        }
    }
};

struct TimersFixture : ::testing::Test {
    Engine engine;
    // Owned by the engine; not to be used once a test has destroyed it or its object.
    Timers* t = nullptr;
    void SetUp() override {
        t = &engine.CreateObject("timers").AddComponent<Timers>();
        engine.Tick(FRAME);  // frame 1: Start
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Tick(FRAME);
    }
};
}  // namespace

TEST_F(TimersFixture, GameSecondsEndOnTheExpectedFrame) {
    t->StartRoutine(t->GameWait(0.3f));
    // Reaches frame 18, one short: 0.3 s is 18 frames, counted from frame 1, so the wait ends in
    // frame 19.
    Run(17);
    EXPECT_TRUE(t->log.empty());
    Run(1);
    EXPECT_EQ(t->log, (std::vector<std::string>{"game@19"})) << "18 frames of 1/60 s after frame 1";
}

TEST_F(TimersFixture, PauseStopsGameWaitsButNotRealOrFrameWaits) {
    t->StartRoutine(t->GameWait(0.1f));
    t->StartRoutine(t->RealWait(0.1f));
    t->StartRoutine(t->Frames(3));
    // Set after the waits began, so it holds from frame 2. Frames(3) still ends in frame 4, and
    // the real 0.1 s, 6 frames, in frame 7.
    engine.GetTime().timeScale = 0.0f;
    Run(30);
    EXPECT_EQ(t->log, (std::vector<std::string>{"frames@4", "real@7"}));
    engine.GetTime().timeScale = 1.0f;
    // The pause lasted through frame 31 and the game wait had used up none of its time, so it
    // needs its full 6 frames and ends in frame 37.
    Run(6);
    ASSERT_EQ(t->log.size(), 3u);
    EXPECT_EQ(t->log[2], "game@37");
}

TEST_F(TimersFixture, UntilAndFixedStepWaits) {
    bool flag = false;
    t->StartRoutine(t->Until(&flag));
    t->StartRoutine(t->Fixed());
    Run(3);
    EXPECT_EQ(t->log, (std::vector<std::string>{"fixed-in-step@2"}));
    // Frames 2 to 4 polled a false flag; the next poll, in frame 5, sees the change.
    flag = true;
    Run(1);
    EXPECT_EQ(t->log.back(), "until@5");
}

// Each wait keeps its own condition, whatever the wait before it held: a condition
// is asked only while its wait lasts, and a wait after one without a condition
// still waits for its own.
TEST_F(TimersFixture, WaitsOfEveryKindInTurnEachAskOnlyTheirOwnCondition) {
    bool a = false;
    bool b = false;
    int asked = 0;
    t->StartRoutine(t->Mixed(&a, &b, &asked));
    Run(2);
    EXPECT_TRUE(t->log.empty());
    const int askedWhileWaiting = asked;
    EXPECT_GE(askedWhileWaiting, 2);
    a = true;
    Run(1);
    EXPECT_EQ(t->log, (std::vector<std::string>{"until-a@4"}));
    Run(1);
    EXPECT_EQ(t->log.back(), "next@5");
    Run(3);
    EXPECT_EQ(t->log.back(), "next@5") << "waits for b, though a holds";
    EXPECT_EQ(asked, askedWhileWaiting + 1) << "the first condition is not asked after its wait";
    b = true;
    Run(1);
    EXPECT_EQ(t->log.back(), "until-b@9");
    Run(2);
    EXPECT_EQ(t->log.back(), "until-b@9") << "the next condition is its own: a still holds";
    a = false;
    Run(1);
    EXPECT_EQ(t->log.back(), "until-not-a@12");
    Run(2);
    EXPECT_EQ(t->log.back(), "until-not-a@12");
    Run(1);
    EXPECT_EQ(t->log.back(), "seconds@15") << "3 frames of 1/60 s";
}

TEST_F(TimersFixture, NestedRoutineRunsAsPartOfTheParent) {
    t->StartRoutine(t->Parent());
    EXPECT_EQ(t->log, (std::vector<std::string>{"parent-begin@1", "child-begin@1"}));
    // Child end and parent end share frame 2: returning from a nested routine costs no extra
    // frame.
    Run(1);
    EXPECT_EQ(t->log, (std::vector<std::string>{"parent-begin@1", "child-begin@1", "child-end@2", "parent-end@2"}));
}

TEST_F(TimersFixture, StopOneStopAllAndDeathWithComponent) {
    auto a = t->StartRoutine(t->Forever());
    auto b = t->StartRoutine(t->Forever());
    EXPECT_TRUE(t->IsRunning(a));
    // Both routines log once a frame: 2 lines now, 3 after a is stopped, and still 3 once all are
    // stopped.
    Run(1);
    EXPECT_EQ(t->log.size(), 2u);
    t->StopRoutine(a);
    EXPECT_FALSE(t->IsRunning(a));
    Run(1);
    EXPECT_EQ(t->log.size(), 3u);
    t->StopAllRoutines();
    EXPECT_FALSE(t->IsRunning(b));
    Run(1);
    EXPECT_EQ(t->log.size(), 3u);

    t->StartRoutine(t->Forever());
    t->StartRoutine(t->Parent());
    engine.Destroy(&t->GetGameObject());
    Run(2);
    EXPECT_EQ(engine.LiveRoutineCount(), 0u) << "routines die with their component";
}

TEST_F(TimersFixture, DeactivationStopsRoutinesButNotDelayedCalls) {
    t->StartRoutine(t->Forever());
    int calls = 0;
    t->Invoke("Later", 0.1f, [&] { ++calls; });
    t->GetGameObject().SetActive(false);
    // Checked before any tick: deactivation drops routines at once, while the call due in 0.1 s
    // still fires, and just once.
    EXPECT_EQ(engine.LiveRoutineCount(), 0u);
    Run(10);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimersFixture, RoutineStoppingItselfEndsAtItsNextWait) {
    class SelfStop : public engine::Component {
    public:
        engine::RoutineHandle handle;
        int steps = 0;
        Routine Body() {
            ++steps;
            co_await engine::WaitNextFrame();
            ++steps;
            StopRoutine(handle);
            ++steps;  // runs: the stop takes effect at the next wait
            co_await engine::WaitNextFrame();
            ++steps;
        }
    };
    auto& s = engine.CreateObject("s").AddComponent<SelfStop>();
    // The body runs to its first wait before the handle is assigned. That is early enough, since
    // the handle is first read after that wait.
    s.handle = s.StartRoutine(s.Body());
    Run(5);
    EXPECT_EQ(s.steps, 3);
}

TEST_F(TimersFixture, DelayedCallsByNameUnderPause) {
    std::vector<std::string> fired;
    t->Invoke("A", 0.5f, [&] { fired.push_back("A1"); });
    t->Invoke("A", 0.2f, [&] { fired.push_back("A2"); });
    t->Invoke("B", 0.2f, [&] { fired.push_back("B"); });
    // A repeated name doesn't replace the earlier call; both are pending.
    EXPECT_TRUE(t->IsInvoking("A"));
    // Reaches frame 13, where the two 0.2 s calls are due. A1 needs 30 frames and is still
    // pending, so the cancel below has something to remove.
    Run(12);
    EXPECT_EQ(fired, (std::vector<std::string>{"A2", "B"})) << "same due time: scheduling order";
    t->CancelInvoke("A");
    EXPECT_FALSE(t->IsInvoking("A"));
    Run(30);
    EXPECT_EQ(fired.size(), 2u);

    t->Invoke("C", 0.1f, [&] { fired.push_back("C"); });
    engine.GetTime().timeScale = 0.0f;
    Run(60);
    EXPECT_EQ(fired.size(), 2u) << "game-time calls wait while paused";
    engine.GetTime().timeScale = 1.0f;
    Run(6);
    EXPECT_EQ(fired.back(), "C");
}

TEST_F(TimersFixture, RepeatingCallAndCancelFromInside) {
    int n = 0;
    t->InvokeRepeating("Tick", 0.1f, 0.1f, [&] {
        // Cancels from inside the running callback. 120 frames leave room for far more than three
        // calls, so the count shows that it was not scheduled again.
        if (++n == 3) t->CancelInvoke("Tick");
    });
    Run(120);
    EXPECT_EQ(n, 3);
    EXPECT_FALSE(t->IsInvoking());
}

TEST_F(TimersFixture, DelayedCallsEndWithTheirComponent) {
    int n = 0;
    t->Invoke("X", 0.1f, [&] { ++n; });
    // Destroys the component alone, not its object, before the call is due.
    engine.Destroy(t);
    Run(20);
    EXPECT_EQ(n, 0);
}
