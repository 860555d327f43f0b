/*
 * Pins down when the engine calls components, modules, routines and delayed work, and when objects
 * come and go. Components write each callback to a shared journal with the frame number after the
 * @, and the tests compare those lines after a known number of ticks. Frame 0 means before the
 * first Tick. Creation, activation and destruction outside a frame act at once, while a destroy
 * requested during a frame waits for its end.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Engine.h"

using engine::Engine;
using engine::Object;
using enginetest::Journal;
using enginetest::Recorder;

namespace {
constexpr float FRAME = 1.0f / 60.0f;

// Marks where a frame's module hooks run relative to the component passes.
class HookModule : public engine::EngineModule {
public:
    explicit HookModule(Journal& j) : journal(j) {}
    void OnFrameStart() override { journal.Add("module:FrameStart"); }
    void OnPhysicsStep(float) override { journal.Add("module:PhysicsStep"); }
    void OnRender() override { journal.Add("module:Render"); }
    void OnFrameEnd() override { journal.Add("module:FrameEnd"); }
    Journal& journal;
};

// Schedules a routine and a delayed call so their phases show in the journal.
class Scheduling : public engine::Component {
public:
    explicit Scheduling(Journal& j) : journal(j) {}
    void Start() override {
        // A zero delay still goes through the scheduler instead of running here. It fires once, so
        // its line belongs to the early frames.
        Invoke("Later", 0.0f, [this] { journal.Add("delayed"); });
        StartRoutine(Loop());
    }
    engine::Routine Loop() {
        for (;;) {
            // Waiting before writing makes the endless loop yield once a frame, and keeps
            // StartRoutine from adding a line during Start.
            co_await engine::WaitNextFrame();
            journal.Add("routine");
        }
    }
    Journal& journal;
};
}  // namespace

TEST(Lifecycle, FrameOrderIsFixed) {
    // The journal is declared before the engine and so destroyed after it; components hold a
    // reference to it and may still write while the engine shuts down.
    Journal j;
    Engine engine;
    engine.AddModule<HookModule>(j);
    engine.GetTime().fixedDeltaTime = FRAME;  // exactly one fixed step per frame
    Object& o = engine.CreateObject("probe");
    o.AddComponent<Recorder>(j, "r");
    o.AddComponent<Scheduling>(j);
    engine.Tick(FRAME);
    engine.Tick(FRAME);
    // Two frames have got the one-time lines out of the way: Awake, OnEnable, Start and the
    // delayed call. Frame 3 then shows only what repeats.
    j.lines.clear();
    engine.Tick(FRAME);
    // Fixed updates come before the physics step they prepare. Routines resume between Update and
    // LateUpdate, so a LateUpdate sees what they changed in the same frame.
    std::vector<std::string> expected = {
        "module:FrameStart", "r:FixedUpdate@3", "module:PhysicsStep", "r:Update@3", "routine",
        "r:LateUpdate@3",    "module:Render",   "module:FrameEnd",
    };
    EXPECT_EQ(j.lines, expected);
}

TEST(Lifecycle, AwakeEnableAtCreationStartBeforeFirstUpdate) {
    Journal j;
    Engine engine;
    Object& o = engine.CreateObject("a");
    o.AddComponent<Recorder>(j, "r");
    // Both callbacks run inside AddComponent, before any Tick; only Start waits for a frame.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"r:Awake@0", "r:OnEnable@0"}));
    engine.Tick(FRAME);
    auto first = j.With("@1");
    ASSERT_GE(first.size(), 2u);
    EXPECT_EQ(first[0], "r:Start@1");
    EXPECT_EQ(j.With("Start").size(), 1u);
    engine.Tick(FRAME);
    EXPECT_EQ(j.With("Start").size(), 1u) << "Start runs once";
}

TEST(Lifecycle, InactiveObjectWakesOnlyWhenActivated) {
    Journal j;
    Engine engine;
    Object& o = engine.CreateObject("a");
    // Deactivating first matters: on an active object AddComponent would wake the component
    // straight away.
    o.SetActive(false);
    o.AddComponent<Recorder>(j, "r");
    engine.Tick(FRAME);
    EXPECT_TRUE(j.lines.empty());
    o.SetActive(true);
    // Awake was put off until activation and carries frame 1, the last one ticked. Start follows
    // in the next frame.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"r:Awake@1", "r:OnEnable@1"}));
    engine.Tick(FRAME);
    EXPECT_EQ(j.With("Start"), (std::vector<std::string>{"r:Start@2"}));
    o.SetActive(false);
    EXPECT_EQ(j.lines.back(), "r:OnDisable@2");
    engine.Tick(FRAME);
    EXPECT_TRUE(j.With("Update@3").empty()) << "inactive objects get no Update";
}

TEST(Lifecycle, ParentDeactivationReachesChildren) {
    Journal j;
    Engine engine;
    Object& parent = engine.CreateObject("p");
    Object& child = engine.CreateObject("c", &parent.GetTransform());
    child.AddComponent<Recorder>(j, "c");
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The child's own flag stays set. Only the combined state changes, which is why reactivating
    // the parent is enough to bring the child back.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_EQ(j.lines.back(), "c:OnDisable@0");
    parent.SetActive(true);
    EXPECT_EQ(j.lines.back(), "c:OnEnable@0");
}

TEST(Lifecycle, DisabledComponentSkipsUpdateButKeepsObjectAlive) {
    Journal j;
    Engine engine;
    Object& o = engine.CreateObject("a");
    auto& r = o.AddComponent<Recorder>(j, "r");
    engine.Tick(FRAME);
    r.SetEnabled(false);
    EXPECT_EQ(j.lines.back(), "r:OnDisable@1");
    engine.Tick(FRAME);
    EXPECT_TRUE(j.With("Update@2").empty());
    r.SetEnabled(true);
    engine.Tick(FRAME);
    // Enabling again resumes the updates on the same component, without adding it anew.
    EXPECT_FALSE(j.With("r:Update@3").empty());
}

TEST(Lifecycle, DestroyTakesEffectAtFrameEndAndInvalidatesRefs) {
    Journal j;
    Engine engine;
    Object& o = engine.CreateObject("a");
    o.AddComponent<Recorder>(j, "r");
    // These references do not keep their targets alive; they turn false once the object or
    // component is destroyed.
    engine::Ref<Object> ref(&o);
    engine::Ref<Recorder> comp(o.GetComponent<Recorder>());

    class Killer : public engine::Component {
    public:
        Object* victim = nullptr;
        void Update() override {
            // Destroy only marks the object during a frame, so reading the victim on the next line
            // is still valid. The pointer is raw and must not be used after the frame, so the test
            // ticks just once.
            GetEngine().Destroy(victim);
            // Still there for the rest of the frame.
            EXPECT_TRUE(victim->IsDestroying());
        }
    };
    auto& killer = engine.CreateObject("k").AddComponent<Killer>();
    killer.victim = &o;
    engine.Tick(FRAME);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(comp);
    // The last two lines show the order of teardown: the component is disabled first and destroyed
    // after.
    auto tail = std::vector<std::string>(j.lines.end() - 2, j.lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"r:OnDisable@1", "r:OnDestroy@1"}));
    // Only the killer's object is left.
    EXPECT_EQ(engine.ObjectCount(), 1u);
}

TEST(Lifecycle, DestroyParentDestroysChildren) {
    Journal j;
    Engine engine;
    Object& parent = engine.CreateObject("p");
    Object& child = engine.CreateObject("c", &parent.GetTransform());
    child.AddComponent<Recorder>(j, "c");
    engine::Ref<Object> childRef(&child);
    engine.Destroy(&parent);  // outside a frame: at once
    EXPECT_FALSE(childRef);
    EXPECT_EQ(j.lines.back(), "c:OnDestroy@0");
    EXPECT_EQ(engine.ObjectCount(), 0u);
}

TEST(Lifecycle, DelayedDestroyUsesGameTime) {
    Engine engine;
    Object& o = engine.CreateObject("a");
    engine::Ref<Object> ref(&o);
    engine.Destroy(&o, 0.5f);
    // 0.5 s is 30 frames, so after 29 the object must still exist and the next tick removes it.
    for (int i = 0; i < 29; ++i) engine.Tick(FRAME);
    EXPECT_TRUE(ref);
    engine.Tick(FRAME);
    EXPECT_FALSE(ref) << "gone at 0.5 s";

    Object& p = engine.CreateObject("b");
    engine::Ref<Object> pref(&p);
    engine.Destroy(&p, 0.1f);
    engine.GetTime().timeScale = 0.0f;
    for (int i = 0; i < 60; ++i) engine.Tick(FRAME);
    EXPECT_TRUE(pref) << "paused time does not run the delay";
    engine.GetTime().timeScale = 1.0f;
    // 0.1 s is 6 frames; the seventh leaves room for rounding in the summed frame times. The 60
    // paused frames before it used up none of the delay.
    for (int i = 0; i < 7; ++i) engine.Tick(FRAME);
    EXPECT_FALSE(pref);
}

TEST(Lifecycle, ObjectsCreatedInStartStartInTheSameFrame) {
    Journal j;
    Engine engine;
    class Spawner : public engine::Component {
    public:
        explicit Spawner(Journal& j) : journal(j) {}
        // The new component is added while Start calls are being made, and is still picked up in
        // time for this frame's Start and Update.
        void Start() override { GetEngine().CreateObject("spawned").AddComponent<Recorder>(journal, "s"); }
        Journal& journal;
    };
    engine.CreateObject("a").AddComponent<Spawner>(j);
    engine.Tick(FRAME);
    EXPECT_FALSE(j.With("s:Start@1").empty());
    EXPECT_FALSE(j.With("s:Update@1").empty());
}

TEST(Lifecycle, FixedStepsFollowScaledTime) {
    Journal j;
    Engine engine;
    engine.CreateObject("a").AddComponent<Recorder>(j, "r");
    for (int i = 0; i < 60; ++i) engine.Tick(FRAME);
    // One second holds 50 steps of 0.02 s against 60 frames, so some frames run no fixed step.
    EXPECT_EQ(j.With("FixedUpdate").size(), 50u) << "0.02 s steps over one second";
    j.lines.clear();
    engine.GetTime().timeScale = 0.0f;
    for (int i = 0; i < 60; ++i) engine.Tick(FRAME);
    EXPECT_TRUE(j.With("FixedUpdate").empty()) << "paused: no physics";
    // The colon in the search text keeps FixedUpdate and LateUpdate lines out of the count.
    EXPECT_EQ(j.With(":Update").size(), 60u) << "paused: frames go on";
    engine.GetTime().timeScale = 1.0f;
    j.lines.clear();
    engine.Tick(2.0f);  // a long stall is cut to maximumDeltaTime
    // The 2 s stall counts as 1/3 s, which holds 16 whole steps of 0.02 s; time left over from
    // earlier frames can add one more. Uncut, it would run about 100.
    EXPECT_LE(j.With("FixedUpdate").size(), 17u);
    EXPECT_NEAR(engine.GetTime().deltaTime, 1.0f / 3.0f, 1e-6f);
}

TEST(Lifecycle, DeltaTimeInsideFixedStepIsTheStep) {
    Engine engine;
    class Probe : public engine::Component {
    public:
        float fixedDt = 0, frameDt = 0;
        void FixedUpdate() override { fixedDt = GetTime().deltaTime; }
        void Update() override { frameDt = GetTime().deltaTime; }
    };
    auto& p = engine.CreateObject("a").AddComponent<Probe>();
    engine.Tick(FRAME);
    // A frame of 0.05 s is longer than two fixed steps, so FixedUpdate is sure to run, and its
    // length differs clearly from the step's.
    engine.Tick(0.05f);
    // deltaTime reads 0.02 inside the fixed step and is back to the frame's 0.05 by the time
    // Update runs.
    EXPECT_FLOAT_EQ(p.fixedDt, 0.02f);
    EXPECT_FLOAT_EQ(p.frameDt, 0.05f);
}
