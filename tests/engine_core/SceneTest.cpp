/*
 * Exercises scene loading, object lookup, templates, refs, destruction, transforms, random numbers
 * and the object pool. The tests that need an Engine build their own and drive it by hand: set up
 * objects, call Tick if frames matter, then check objects, counts or journal lines. It matters
 * where a call is made, since a scene load is applied at once outside a frame but at frame end
 * when asked for in Update. Only the scene load and the chained destroy tests tick; the others
 * check results straight after the calls.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Engine.h"

using engine::Engine;
using engine::Object;
using engine::Vec3;
using enginetest::Journal;
using enginetest::Recorder;

namespace {
constexpr float FRAME = 1.0f / 60.0f;

// Finds a sibling in Awake: only works when the whole template exists before waking.
class NeedsChild : public engine::Component {
public:
    bool sawChild = false;
    void Awake() override { sawChild = GetTransform().Find("muzzle") != nullptr; }
};
}  // namespace

TEST(Scenes, LoadReplacesTheSceneAtFrameEndAndKeepsPersistentObjects) {
    // Declared before the engine, so it is destroyed after it and the recorders' pointers stay
    // valid during engine teardown.
    Journal j;
    Engine engine;
    engine.RegisterScene(1, "menu", [&](engine::Scene& s) {
        Object& o = s.GetEngine().CreateObject("menu object");
        o.SetTag("Menu");
        o.AddComponent<Recorder>(j, "menu");
    });
    engine.RegisterScene(7, "battle", [&](engine::Scene& s) {
        Object& o = s.GetEngine().CreateObject("battle object");
        o.SetTag("Area Control");
        o.AddComponent<Recorder>(j, "battle");
    });
    engine.LoadScene(1);  // outside a frame: at once
    EXPECT_EQ(engine.ActiveScene().BuildIndex(), 1);
    Object& keeper = engine.CreateObject("keeper");
    keeper.AddComponent<Recorder>(j, "keeper");
    engine.DontDestroyOnLoad(keeper);
    engine.Tick(FRAME);

    class Loader : public engine::Component {
    public:
        void Update() override {
            GetEngine().LoadScene(7);
            EXPECT_EQ(GetEngine().ActiveScene().BuildIndex(), 1) << "applied at frame end";
        }
    };
    // Loader sits on the menu object, so it goes away with the menu scene and can't ask for the
    // load again in the next frame, where its check for scene 1 would fail.
    engine.FindWithTag("Menu")->AddComponent<Loader>();
    engine.Tick(FRAME);
    // The load is applied at the end of the tick before; this one gives the battle object a whole
    // frame, so its Start has run by the time of the checks.
    engine.Tick(FRAME);
    EXPECT_EQ(engine.ActiveScene().BuildIndex(), 7);
    EXPECT_EQ(engine.FindWithTag("Menu"), nullptr);
    ASSERT_NE(engine.FindWithTag("Area Control"), nullptr);
    EXPECT_NE(engine.Find("keeper"), nullptr) << "persistent object survives";
    EXPECT_FALSE(j.With("menu:OnDestroy").empty());
    EXPECT_TRUE(j.With("keeper:OnDestroy").empty());
    EXPECT_FALSE(j.With("battle:Start").empty());
}

TEST(Scenes, FindWithTagSeesActiveObjectsOnly) {
    Engine engine;
    Object& a = engine.CreateObject("a");
    a.SetTag("Hero");
    EXPECT_EQ(engine.FindWithTag("Hero"), &a);
    // The tag stays set; being inactive is enough to hide the object from the search.
    a.SetActive(false);
    EXPECT_EQ(engine.FindWithTag("Hero"), nullptr);
    EXPECT_EQ(engine.FindObjectOfType<Recorder>(), nullptr);
}

TEST(Scenes, InstantiateBuildsTheWholeTemplateBeforeWaking) {
    Engine engine;
    // The builder runs once for each instance, not once for the template: two Instantiate calls
    // make two objects each, the 4 counted at the end.
    auto tmpl = engine::MakeTemplate("Gun", [](Object& root) {
        root.AddComponent<NeedsChild>();
        Object& muzzle = root.GetEngine().CreateObject("muzzle", &root.GetTransform());
        muzzle.GetTransform().SetLocalPosition({0, 0, 1});
    });
    Object& gun = engine.Instantiate(*tmpl, Vec3(5, 0, 0), engine::AngleAxis(90, engine::VEC3_UP));
    EXPECT_TRUE(gun.GetComponent<NeedsChild>()->sawChild);
    // The yaw turns the local offset (0, 0, 1) into (1, 0, 0), and the root's (5, 0, 0) is added
    // to it, which gives x = 6 and z = 0.
    Vec3 muzzle = gun.GetTransform().Find("muzzle")->Position();
    EXPECT_NEAR(muzzle.x, 6.0f, 1e-5f);  // forward of a 90 degree yaw is +x
    EXPECT_NEAR(muzzle.z, 0.0f, 1e-5f);
    Object& second = engine.Instantiate(*tmpl, Vec3(0), engine::QUAT_IDENTITY);
    EXPECT_NE(&second, &gun);
    EXPECT_EQ(engine.ObjectCount(), 4u);
}

TEST(Scenes, RefsSurviveSlotReuse) {
    Engine engine;
    Object& a = engine.CreateObject("a");
    engine::Ref<Object> stale(&a);
    // No tick follows, so the ref must read as empty right after this call. The checks hold
    // whether or not b gets the old slot; reuse is the hard case, where a ref that only remembered
    // the slot would resolve to b.
    engine.Destroy(&a);
    Object& b = engine.CreateObject("b");  // likely reuses a's slot
    engine::Ref<Object> fresh(&b);
    EXPECT_FALSE(stale);
    EXPECT_EQ(fresh.Get(), &b);
}

// Killer destroys a in frame 2, a's Chain destroys b from inside OnDestroy, and b's recorder must
// log in that same frame. A destroy asked for during destruction is therefore not left for a later
// tick, and only k remains.
TEST(Scenes, OnDestroyMayDestroyOthers) {
    Journal j;
    Engine engine;
    class Chain : public engine::Component {
    public:
        Object* next = nullptr;
        void OnDestroy() override {
            if (next != nullptr) GetEngine().Destroy(next);
        }
    };
    Object& a = engine.CreateObject("a");
    Object& b = engine.CreateObject("b");
    b.AddComponent<Recorder>(j, "b");
    a.AddComponent<Chain>().next = &b;
    // Uses up frame 1, so that the kill falls in frame 2, the number searched for below.
    engine.Tick(FRAME);
    class Killer : public engine::Component {
    public:
        Object* victim = nullptr;
        void Update() override { GetEngine().Destroy(victim); }
    };
    engine.CreateObject("k").AddComponent<Killer>().victim = &a;
    engine.Tick(FRAME);
    EXPECT_FALSE(j.With("b:OnDestroy@2").empty());
    EXPECT_EQ(engine.ObjectCount(), 1u);
}

TEST(Transforms, WorldAndLocalPosesThroughAHierarchy) {
    Engine engine;
    Object& root = engine.CreateObject("root");
    Object& child = engine.CreateObject("child", &root.GetTransform());
    root.GetTransform().SetPosition({10, 0, 0});
    root.GetTransform().SetRotation(engine::AngleAxis(90, engine::VEC3_UP));
    root.GetTransform().SetLocalScale({2, 2, 2});
    child.GetTransform().SetLocalPosition({0, 0, 1});
    // Scale, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), then (2, 0, 0), then
    // (12, 0, 0).
    Vec3 p = child.GetTransform().Position();
    EXPECT_NEAR(p.x, 12.0f, 1e-5f);
    EXPECT_NEAR(p.z, 0.0f, 1e-5f);
    // Forward is a pure direction, so the root's scale of 2 must not lengthen it.
    EXPECT_NEAR(glm::length(child.GetTransform().Forward() - Vec3(1, 0, 0)), 0.0f, 1e-5f);

    // The child's own local values stay untouched from here to the next check, so a new stamp can
    // only come from the parent's move.
    uint64_t stamp = child.GetTransform().ChangeStamp();
    root.GetTransform().SetPosition({0, 0, 0});
    EXPECT_NE(child.GetTransform().ChangeStamp(), stamp) << "moving a parent changes the child";
    EXPECT_NEAR(child.GetTransform().Position().x, 2.0f, 1e-5f);

    // Reparenting keeps the world pose.
    Object& other = engine.CreateObject("other");
    other.GetTransform().SetPosition({-5, 1, 3});
    Vec3 before = child.GetTransform().Position();
    // The child's local pose has to be recomputed against the new parent, and the child has to
    // leave the old parent's list, which the two counts check.
    child.GetTransform().SetParent(&other.GetTransform());
    EXPECT_NEAR(glm::length(child.GetTransform().Position() - before), 0.0f, 1e-5f);
    EXPECT_EQ(other.GetTransform().ChildCount(), 1);
    EXPECT_EQ(root.GetTransform().ChildCount(), 0);

    Vec3 back = child.GetTransform().InverseTransformPoint(child.GetTransform().TransformPoint({1, 2, 3}));
    EXPECT_NEAR(glm::length(back - Vec3(1, 2, 3)), 0.0f, 1e-4f);
}

TEST(Transforms, LookRotationAndEuler) {
    using engine::LookRotation;
    EXPECT_NEAR(glm::length(LookRotation({1, 0, 0}) * engine::VEC3_FORWARD - Vec3(1, 0, 0)), 0.0f, 1e-5f);
    // Looking backwards must turn about the vertical axis and not tip over: up stays up.
    EXPECT_NEAR(glm::length(LookRotation({0, 0, -1}) * engine::VEC3_UP - Vec3(0, 1, 0)), 0.0f, 1e-5f);
    // Straight up is the degenerate case: the direction is parallel to the up axis, so the two
    // give no sideways axis to build a rotation from.
    EXPECT_NEAR(glm::length(LookRotation({0, 1, 0}) * engine::VEC3_FORWARD - Vec3(0, 1, 0)), 0.0f, 1e-5f);
    // Euler: yaw 90 then pitch 90 points forward straight down.
    Vec3 f = engine::Euler({90, 90, 0}) * engine::VEC3_FORWARD;
    EXPECT_NEAR(glm::length(f - Vec3(0, -1, 0)), 0.0f, 1e-5f);
}

TEST(RandomGenerator, SeededSequencesRepeatAndRangesHold) {
    // Generators a and b share a seed and must make the same calls in the same order; a draw made
    // on one alone would shift all later comparisons.
    engine::Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        int x = a.Range(0, 5);
        EXPECT_EQ(x, b.Range(0, 5));
        EXPECT_GE(x, 0);
        // The upper end of an integer range is excluded, while Value() below may reach 1.
        EXPECT_LT(x, 5);
        float v = a.Value();
        EXPECT_EQ(v, b.Value());
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
        // The |= evaluates its right side in every pass. With a short-circuiting || the draw from
        // a would stop after the first difference and leave b one draw ahead.
        differs |= c.Range(0, 1000000) != a.Range(0, 1000000);
        b.Range(0, 1000000);
        EXPECT_LE(glm::length(a.InsideUnitSphere()), 1.0f);
        b.InsideUnitSphere();
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(a.Range(3, 3), 3) << "empty range gives its minimum";
}

#include "engine/core/ObjectPool.h"

TEST(Pool, ReusesReleasedInstancesAndForgetsDestroyedOnes) {
    Engine engine;
    int built = 0;
    auto tmpl = engine::MakeTemplate("footprint", [&](Object&) { ++built; });
    engine::ObjectPool pool(engine, tmpl, 2);
    EXPECT_EQ(built, 2);
    Object& a = pool.Get(Vec3(1, 0, 0), engine::QUAT_IDENTITY);
    Object& b = pool.Get(Vec3(2, 0, 0), engine::QUAT_IDENTITY);
    Object& c = pool.Get(Vec3(3, 0, 0), engine::QUAT_IDENTITY);
    // The constructor built two in advance, so the first two Get calls build nothing.
    EXPECT_EQ(built, 3) << "a third one is made when the pool is empty";
    EXPECT_TRUE(a.ActiveSelf());
    pool.Release(b);
    // A second release must not list the object twice, or two later Get calls would hand out the
    // same one.
    pool.Release(b);
    EXPECT_FALSE(b.ActiveSelf());
    EXPECT_EQ(pool.FreeCount(), 1u);
    Object& again = pool.Get(Vec3(5, 0, 0), engine::QUAT_IDENTITY);
    EXPECT_EQ(&again, &b);
    EXPECT_NEAR(again.GetTransform().Position().x, 5.0f, 1e-6f);
    // This one is out of the pool when it dies, yet the total still falls from 3 to 2.
    engine.Destroy(&c);
    EXPECT_EQ(pool.TotalCount(), 2u);
}
