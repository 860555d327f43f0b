/*
 * Builds a small soldier graph, steps an animator through it and checks each layer's state and
 * time, the events it reports and the pose derived from it. The fixture gives a test its own
 * engine and an animator on one object. Time moves either through Frames, which ticks the whole
 * engine at 60 Hz, or through Advance, which moves the animator alone. A trigger acts in the next
 * step and not in its setter, so tests set values first, then step, then read. The tests at the
 * end make their own engine for an animator without a graph and for the pose.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorPose.h"

using engine::Animator;
using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::Engine;

namespace {
constexpr float FRAME = 1.0f / 60.0f;

// A small soldier graph: a base layer that idles and runs, a gun layer with a
// one-shot motion, and a throw reached by a trigger.
std::shared_ptr<AnimatorController> SoldierController() {
    auto c = std::make_shared<AnimatorController>();
    // Names are the lookup keys, so the spelling RunMultipler has to match in the graph and in
    // each setter. Defaults are passed as floats whatever the type: Ammo's 3.0f reads back as the
    // integer 3.
    c->AddParameter("IsRun", AnimatorParameterType::BOOL)
        .AddParameter("RunMultipler", AnimatorParameterType::FLOAT, 1.0f)
        .AddParameter("IsShot", AnimatorParameterType::BOOL)
        .AddParameter("IsGrenadeThrow", AnimatorParameterType::TRIGGER)
        .AddParameter("Ammo", AnimatorParameterType::INT, 3.0f);
    // Each layer is filled before the next AddLayer, and each state before the next AddState, so
    // no returned reference is used after its container has grown.
    auto& base = c->AddLayer("Base Layer", 1.0f);
    base.AddState("Idle", 2.0f, true);
    auto& run = base.AddState("Run", 0.5f, true);
    run.speedParameter = "RunMultipler";
    // Event times are fractions of the state's length: 0.5 of a 0.5 s run is 0.25 s into each
    // loop.
    run.events.push_back({0.5f, "Step"});
    base.AddState("Grenade Throw", 0.6f, false);
    base.AddTransition("Idle", "Run").When("IsRun");
    base.AddTransition("Run", "Idle").When("IsRun", AnimatorConditionMode::IF_NOT);
    base.AddAnyStateTransition("Grenade Throw").When("IsGrenadeThrow");
    // Exit times are fractions too, so 1.0 means after the full 0.6 s.
    base.AddTransition("Grenade Throw", "Idle").AtExitTime(1.0f);
    auto& gun = c->AddLayer("Hand Gun", 0.0f);
    gun.AddState("Hand Gun Idle", 1.0f, true);
    auto& shot = gun.AddState("Hand Gun Shot", 0.25f, false);
    // The event and the exit below share time 1, so the event must still be reported although the
    // state is left at its end.
    shot.events.push_back({1.0f, "ShotEnd"});
    gun.AddTransition("Hand Gun Shot", "Hand Gun Idle").AtExitTime(1.0f);
    // "Dead" exists in this layer only, which lets a search over all layers find index 2.
    c->AddLayer("Death", 0.3f).AddState("Dead", 1.0f, false);
    return c;
}

struct AnimatorFixture : ::testing::Test {
    Engine engine;
    Animator* anim = nullptr;
    void SetUp() override {
        anim = &engine.CreateObject("soldier").AddComponent<Animator>(SoldierController());
    }
    // Ticking the engine rather than the animator makes the game's time scale count.
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Tick(FRAME);
    }
};

TEST_F(AnimatorFixture, ParametersKeepTheirTypeAndDefaults) {
    EXPECT_FALSE(anim->GetBool("IsRun"));
    EXPECT_FLOAT_EQ(anim->GetFloat("RunMultipler"), 1.0f);
    EXPECT_EQ(anim->GetInteger("Ammo"), 3);
    anim->SetBool("IsRun", true);
    anim->SetFloat("RunMultipler", 1.75f);
    anim->SetInteger("Ammo", -2);
    EXPECT_TRUE(anim->GetBool("IsRun"));
    EXPECT_FLOAT_EQ(anim->GetFloat("RunMultipler"), 1.75f);
    EXPECT_EQ(anim->GetInteger("Ammo"), -2);

    // Unknown names read as zero and are made by their first setter.
    EXPECT_FALSE(anim->HasParameter("IsInjured"));
    EXPECT_FALSE(anim->GetBool("IsInjured"));
    anim->SetBool("IsInjured", true);
    EXPECT_TRUE(anim->GetBool("IsInjured"));

    // A setter of the wrong type is a mistake: reported, value untouched.
    engine::LogCapture log;
    // Zero would read back as false, so a wrongly accepted write would show up in the next check.
    anim->SetFloat("IsRun", 0.0f);
    EXPECT_TRUE(anim->GetBool("IsRun"));
    EXPECT_TRUE(log.Contains("IsRun"));
}

TEST_F(AnimatorFixture, TransitionsFollowParametersAndTriggersAreConsumed) {
    Frames(1);
    EXPECT_EQ(anim->CurrentStateName(0), "Idle");
    anim->SetBool("IsRun", true);
    // The transition has no exit time, so one frame is enough to switch.
    Frames(1);
    EXPECT_EQ(anim->CurrentStateName(0), "Run");
    anim->SetBool("IsRun", false);
    Frames(1);
    EXPECT_EQ(anim->CurrentStateName(0), "Idle");

    anim->SetTrigger("IsGrenadeThrow");
    EXPECT_TRUE(anim->IsTriggerSet("IsGrenadeThrow"));
    Frames(1);
    EXPECT_EQ(anim->CurrentStateName(0), "Grenade Throw");
    EXPECT_FALSE(anim->IsTriggerSet("IsGrenadeThrow"));
    // The one-shot throw runs its 0.6 s, then leaves by its exit time.
    Frames(35);
    // 35 frames after the entry are 0.583 s, short of 0.6 s; two more make 0.617 s and pass the
    // end.
    EXPECT_EQ(anim->CurrentStateName(0), "Grenade Throw");
    Frames(2);
    EXPECT_EQ(anim->CurrentStateName(0), "Idle");

    // A trigger no transition uses stays set until reset.
    anim->SetTrigger("Unused");
    // The graph declares no such parameter, so the setter above also made it.
    Frames(3);
    EXPECT_TRUE(anim->IsTriggerSet("Unused"));
    anim->ResetTrigger("Unused");
    EXPECT_FALSE(anim->IsTriggerSet("Unused"));
    // A reset before the frame cancels the throw.
    anim->SetTrigger("IsGrenadeThrow");
    anim->ResetTrigger("IsGrenadeThrow");
    Frames(1);
    EXPECT_EQ(anim->CurrentStateName(0), "Idle");
}

TEST_F(AnimatorFixture, LayerWeightsClampAndTheBaseLayerStaysFull) {
    EXPECT_EQ(anim->LayerCount(), 3);
    EXPECT_EQ(anim->GetLayerIndex("Hand Gun"), 1);
    EXPECT_EQ(anim->GetLayerIndex("Knife"), -1);
    EXPECT_EQ(anim->GetLayerName(2), "Death");
    EXPECT_FLOAT_EQ(anim->GetLayerWeight(0), 1.0f);
    EXPECT_FLOAT_EQ(anim->GetLayerWeight(1), 0.0f);
    EXPECT_FLOAT_EQ(anim->GetLayerWeight(2), 0.3f);

    anim->SetLayerWeight(1, 0.4f);
    anim->SetLayerWeight(2, 1.5f);
    // The base layer ignores its setter: 0 is asked for and 1 is read back, while layer 2 clamps
    // 1.5 to 1.
    anim->SetLayerWeight(0, 0.0f);
    EXPECT_FLOAT_EQ(anim->GetLayerWeight(1), 0.4f);
    EXPECT_FLOAT_EQ(anim->GetLayerWeight(2), 1.0f);
    EXPECT_FLOAT_EQ(anim->GetLayerWeight(0), 1.0f);

    engine::LogCapture log;
    // An index past the last layer is logged and changes nothing, and reading it gives 0.
    anim->SetLayerWeight(7, 1.0f);
    EXPECT_FLOAT_EQ(anim->GetLayerWeight(7), 0.0f);
    EXPECT_FALSE(log.Lines().empty());

    // Weights change nothing of the states' clocks.
    anim->SetLayerWeight(1, 0.0f);
    anim->Play("Hand Gun Shot", 1, 0.0f);
    // No tick has happened yet in this test, so the played state must also survive the animator's
    // first one. Six frames are 0.1 s, or 0.4 of the shot, even at weight 0.
    Frames(6);
    EXPECT_NEAR(anim->CurrentNormalizedTime(1), 6 * FRAME / 0.25f, 1e-4f);
}

TEST_F(AnimatorFixture, PlayChoosesStateLayerAndTime) {
    anim->Play("Hand Gun Shot", 1, 0.0f);
    // Play switches at once; no step is needed before reading the state.
    EXPECT_EQ(anim->CurrentStateName(1), "Hand Gun Shot");
    EXPECT_FLOAT_EQ(anim->CurrentNormalizedTime(1), 0.0f);
    auto info = anim->GetCurrentAnimatorStateInfo(1);
    EXPECT_TRUE(info.IsName("Hand Gun Shot"));
    EXPECT_FALSE(info.loop);
    EXPECT_FLOAT_EQ(info.length, 0.25f);

    // Layer -1: the first layer that has the state.
    anim->Play("Dead", -1, 0.5f);
    EXPECT_EQ(anim->CurrentStateName(2), "Dead");
    EXPECT_FLOAT_EQ(anim->CurrentNormalizedTime(2), 0.5f);

    // Replaying the state it is in keeps its time unless a time is given.
    anim->Advance(0.1f);
    // The step took "Dead" from 0.5 to about 0.6, a value that differs from both the start and
    // zero, so a kept time can't be mistaken for a reset one. The shot on layer 1 is at 0.4 and
    // still running for the checks at the end.
    float t = anim->CurrentNormalizedTime(2);
    anim->Play("Dead", 2);
    EXPECT_FLOAT_EQ(anim->CurrentNormalizedTime(2), t);
    anim->Play("Dead", 2, 0.0f);
    EXPECT_FLOAT_EQ(anim->CurrentNormalizedTime(2), 0.0f);

    // An unknown state is reported and leaves the layer as it was.
    engine::LogCapture log;
    anim->Play("Knife Attack", 1, 0.0f);
    // The state exists, but on layer 1; a named layer is the only one searched.
    anim->Play("Hand Gun Shot", 0, 0.0f);
    EXPECT_EQ(anim->CurrentStateName(1), "Hand Gun Shot");
    EXPECT_EQ(anim->CurrentStateName(0), "Idle");
    EXPECT_TRUE(log.Contains("Knife Attack"));
}

TEST_F(AnimatorFixture, NormalizedTimeFollowsGameTimeSpeedAndLength) {
    Frames(1);  // starts
    // Later checks are differences from this value, so whatever the first tick added doesn't
    // matter.
    float start = anim->CurrentNormalizedTime(0);
    Frames(60);  // one second of a 2 s idle
    EXPECT_NEAR(anim->CurrentNormalizedTime(0) - start, 0.5f, 1e-4f);

    anim->speed = 2.0f;
    Frames(30);
    // Half a second at double speed adds another second of the 2 s idle. The time of a looping
    // state counts on past 1 instead of wrapping.
    EXPECT_NEAR(anim->CurrentNormalizedTime(0) - start, 1.0f, 1e-4f);

    // Frozen: speed 0; paused game: time scale 0.
    anim->speed = 0.0f;
    Frames(30);
    EXPECT_NEAR(anim->CurrentNormalizedTime(0) - start, 1.0f, 1e-4f);
    anim->speed = 1.0f;
    engine.GetTime().timeScale = 0.0f;
    Frames(30);
    EXPECT_NEAR(anim->CurrentNormalizedTime(0) - start, 1.0f, 1e-4f);
    engine.GetTime().timeScale = 1.0f;

    // A state's speed parameter multiplies its pace: a 0.5 s run at 2x loops 4 times a second.
    anim->Play("Run", 0, 0.0f);
    // This must be set before the next tick, or the transition on IsRun being false would return
    // the layer to Idle.
    anim->SetBool("IsRun", true);
    anim->SetFloat("RunMultipler", 2.0f);
    Frames(30);
    // 0.5 s at double pace is 1 s of a 0.5 s state, hence 2.
    EXPECT_NEAR(anim->CurrentNormalizedTime(0), 2.0f, 1e-3f);
    EXPECT_EQ(anim->CurrentStateName(0), "Run");
}

TEST_F(AnimatorFixture, EventsFireOnceWhenTheirTimeIsPassed) {
    std::vector<std::string> events;
    // The callback refers to a local vector, so the animator must not be stepped once the test
    // body has ended.
    anim->onEvent = [&](const std::string& e) { events.push_back(e); };
    anim->Play("Hand Gun Shot", 1, 0.0f);
    Frames(14);  // 0.233 s of 0.25
    EXPECT_TRUE(events.empty());
    Frames(2);
    // Sixteen frames are 0.267 s, past the shot's end. The assert stops the test before an empty
    // vector is indexed.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], "ShotEnd");
    Frames(30);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(anim->CurrentStateName(1), "Hand Gun Idle");

    // A looping state reports its event once in every loop: two half-second loops.
    events.clear();
    anim->SetBool("IsRun", true);
    Frames(1);
    // The count below holds only from the start of a run, so entry is asserted first.
    ASSERT_EQ(anim->CurrentStateName(0), "Run");
    // One second passes the event at 0.25 s and 0.75 s. The next is due at 1.25 s, which leaves
    // room for rounding of the frame sum.
    Frames(60);
    EXPECT_EQ(events, (std::vector<std::string>{"Step", "Step"}));
}

TEST(AnimatorWithoutGraph, HasOneBaseLayerAndStillKeepsParameters) {
    Engine engine;
    auto& anim = engine.CreateObject("panel").AddComponent<Animator>();
    EXPECT_EQ(anim.LayerCount(), 1);
    // Layer 0 can be queried without a graph; having no state, it gives an empty name.
    EXPECT_EQ(anim.CurrentStateName(0), "");
    anim.SetBool("IsShow", true);
    engine.Tick(FRAME);
    EXPECT_TRUE(anim.GetBool("IsShow"));
}

TEST(AnimatorPose, DeathFallsOverInHalfASecondEitherWay) {
    Engine engine;
    auto& anim = engine.CreateObject("soldier").AddComponent<Animator>(SoldierController());
    EXPECT_TRUE(engine::AnimatorPose::Of(anim).IsIdentity());
    // Neither death parameter is in the graph: the setters make them and the pose reads them by
    // name.
    anim.SetFloat("DeathRandom", 1.0f);
    anim.SetBool("IsDeath", true);
    anim.Advance(0.25f);
    float halfway = engine::Angle(engine::AnimatorPose::Of(anim).rotation, engine::QUAT_IDENTITY);
    // The bounds are wide so that the fall may ease in or out; only the end angle is fixed.
    EXPECT_GT(halfway, 5.0f);
    EXPECT_LT(halfway, 85.0f);
    anim.Advance(0.5f);
    engine::AnimatorPose fallen = engine::AnimatorPose::Of(anim);
    // At 0.75 s the fall is over, and the extra time must not turn the body past 90 degrees.
    EXPECT_NEAR(engine::Angle(fallen.rotation, engine::QUAT_IDENTITY), 90.0f, 1e-2f);
    // DeathRandom 1 falls forwards: the head ends up along +z.
    engine::Vec3 head = fallen.rotation * engine::VEC3_UP;
    EXPECT_NEAR(head.z, 1.0f, 1e-3f);

    auto& other = engine.CreateObject("other").AddComponent<Animator>(SoldierController());
    other.SetBool("IsDeath", true);
    // DeathRandom was not set and reads as 0, which falls backwards. One large step has to end in
    // the same full fall as several small ones.
    other.Advance(1.0f);
    EXPECT_NEAR((engine::AnimatorPose::Of(other).rotation * engine::VEC3_UP).z, -1.0f, 1e-3f);
}

TEST(AnimatorPose, RunBobsOnlyWhileRunningAndAShotKicksBack) {
    Engine engine;
    auto& anim = engine.CreateObject("soldier").AddComponent<Animator>(SoldierController());
    float highest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        anim.Advance(FRAME);
        highest = std::max(highest, engine::AnimatorPose::Of(anim).offset.y);
    }
    // Idle must add exactly nothing, so this is no tolerance check.
    EXPECT_EQ(highest, 0.0f);
    anim.SetBool("IsRun", true);
    // 30 frames are half a second, one full loop of the run, enough to meet its highest point.
    for (int i = 0; i < 30; ++i) {
        anim.Advance(FRAME);
        highest = std::max(highest, engine::AnimatorPose::Of(anim).offset.y);
    }
    EXPECT_GT(highest, 0.02f);

    anim.SetBool("IsRun", false);
    // The gun layer starts at weight 0, so it is raised before the shot is played.
    anim.SetLayerWeight(1, 1.0f);
    anim.Play("Hand Gun Shot", 1, 0.0f);
    anim.Advance(FRAME);
    // One frame into the shot the body has already moved back along z.
    EXPECT_LT(engine::AnimatorPose::Of(anim).offset.z, -0.01f);
    anim.Advance(0.5f);  // the shot is over
    EXPECT_NEAR(engine::AnimatorPose::Of(anim).offset.z, 0.0f, 1e-6f);
}

}  // namespace
