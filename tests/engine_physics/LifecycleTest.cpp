// Colliders and bodies coming and going: disabling, destroying, removing a
// body, a world added late, events dropped mid-dispatch, and replays.
#include <cstring>

#include "PhysicsFixture.h"

namespace physicstest {
namespace {

using engine::Collider;

// Most tests here change one thing about a collider or body and then check both sides of it: the
// events that listeners hear and what queries find.
class LifecycleTest : public PhysicsTest {
protected:
    // A kinematic body standing inside a trigger zone, both listening.
    void StandInZone() {
        zone = &Box("zone", Vec3(0, 0, 0), Vec3(2, 2, 2));
        zone->GetComponent<Collider>()->SetTrigger(true);
        zoneLog = &Listen(*zone);
        body = &Sphere("body", Vec3(0, 0, 0), 0.3f);
        Kinematic(*body);
        bodyLog = &Listen(*body);
        // One step is enough for the first enter, since the two overlap from the start. ASSERT
        // macros return from the function they are in, so this helper has to return void.
        PhysicsStep();
        ASSERT_EQ(bodyLog->Lines(), (std::vector<std::string>{"TriggerEnter:zone"}));
    }
    // The ray starts outside the zone because a ray that starts inside a box does not hit it.
    // Comparing the object matters: with the zone disabled, the same ray goes on to hit the body
    // at x = -0.3.
    bool RayHitsZone() {
        engine::RaycastHit hit;
        return world.Raycast(Vec3(-5, 0, 0), Vec3(1, 0, 0), hit) && hit.gameObject == zone;
    }

    engine::Object* zone = nullptr;
    engine::Object* body = nullptr;
    Listener* zoneLog = nullptr;
    Listener* bodyLog = nullptr;
};

TEST_F(LifecycleTest, ADisabledColliderIsSilentAndInvisibleUntilEnabledAgain) {
    StandInZone();
    auto* c = zone->GetComponent<Collider>();
    c->SetEnabled(false);
    PhysicsStep(3);
    EXPECT_FALSE(RayHitsZone());
    EXPECT_TRUE(world.OverlapSphere(Vec3(0, 0, 0), 0.5f, 1u).size() == 1u);  // only the body
    EXPECT_EQ(bodyLog->Lines(), (std::vector<std::string>{"TriggerEnter:zone"}));  // no exit
    c->SetEnabled(true);
    // The body has not moved, so the second enter comes purely from the zone being enabled again.
    PhysicsStep();
    EXPECT_TRUE(RayHitsZone());
    EXPECT_EQ(bodyLog->Lines(), (std::vector<std::string>{"TriggerEnter:zone", "TriggerEnter:zone"}));
}

TEST_F(LifecycleTest, DestroyedOrDeactivatedCollidersStopEventsAndQueries) {
    // The three ways are destroying the whole object, destroying only its collider, and
    // deactivating the object. Each pass builds its own engine, so nothing is carried over from
    // the pass before.
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        engine::Engine e;
        auto& w = e.AddModule<engine::PhysicsWorld>(e);
        auto& z = e.CreateObject("zone");
        z.AddComponent<engine::BoxCollider>(Vec3(2, 2, 2)).SetTrigger(true);
        auto& b = e.CreateObject("body");
        b.AddComponent<engine::SphereCollider>(0.3f);
        b.AddComponent<engine::Rigidbody>().SetKinematic(true);
        auto& log = b.AddComponent<Listener>();
        e.Tick(0.02f);
        ASSERT_EQ(log.Count("TriggerEnter"), 1);
        if (way == 0) e.Destroy(&z);
        if (way == 1) e.Destroy(z.GetComponent<Collider>());
        if (way == 2) z.SetActive(false);
        // Several ticks, so that an exit sent late would be counted as well.
        for (int i = 0; i < 5; ++i) e.Tick(0.02f);
        EXPECT_EQ(log.Count("TriggerExit"), 0);
        // Only the body's own sphere is left.
        EXPECT_EQ(w.ColliderCount(), 1u);
        // At z = 0.8 the ray is clear of the body's 0.3 radius but would cross the zone, which
        // reaches 1.0. The overlap test below picks x = 0.9 for the same reason.
        EXPECT_FALSE(w.Raycast(Vec3(-5, 0, 0.8f), Vec3(1, 0, 0)));
        EXPECT_EQ(w.OverlapSphere(Vec3(0.9f, 0, 0), 0.05f).size(), 0u);
    }
}

TEST_F(LifecycleTest, ACallbackThatRemovesAColliderCancelsItsLaterEvents) {
    // A mine that goes off at the first touch: the second visitor of the same step hears nothing.
    struct Mine : engine::Component {
        int explosions = 0;
        // The collider is disabled while the step's events are still being handed out, which is
        // the moment under test.
        void OnTriggerEnter(Collider&) override {
            ++explosions;
            GetComponent<Collider>()->SetEnabled(false);
        }
    };
    auto& mine = Box("mine", Vec3(0, 0, 0), Vec3(1, 1, 1));
    mine.GetComponent<Collider>()->SetTrigger(true);
    auto& m = mine.AddComponent<Mine>();
    auto& first = Sphere("first", Vec3(-5, 0, 0), 0.3f);
    Kinematic(first);
    auto& firstLog = Listen(first);
    auto& second = Sphere("second", Vec3(5, 0, 0), 0.3f);
    Kinematic(second);
    auto& secondLog = Listen(second);
    // Both visitors are still 5 units away, so their enters arise together in the step after the
    // teleports.
    PhysicsStep();
    first.GetTransform().SetPosition(Vec3(-0.2f, 0, 0));
    second.GetTransform().SetPosition(Vec3(0.2f, 0, 0));
    PhysicsStep(2);
    EXPECT_EQ(m.explosions, 1);
    // Only the sum is checked, so the test does not depend on which visitor is served first.
    EXPECT_EQ(firstLog.Count("TriggerEnter") + secondLog.Count("TriggerEnter"), 1);
}

TEST_F(LifecycleTest, RemovingTheBodyLeavesItsCollidersStatic) {
    auto& crate = Box("crate", Vec3(5, 0, 0), Vec3(1, 1, 1));
    auto& rb = Dynamic(crate);
    PhysicsStep();
    EXPECT_EQ(crate.GetComponent<Collider>()->AttachedRigidbody(), &rb);
    // No step runs between this and the checks, so the collider must already count as static for
    // the next query.
    engine.Destroy(&rb);
    engine::RaycastHit hit;
    ASSERT_TRUE(world.Raycast(Vec3(0, 0, 0), Vec3(1, 0, 0), hit));
    EXPECT_EQ(hit.gameObject, &crate);
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(world.BodyCount(), 0u);
    EXPECT_EQ(crate.GetComponent<Collider>()->AttachedRigidbody(), nullptr);
}

// Unlike in the fixture, the colliders exist before the world does. The ray is cast without a
// tick, so the world has to know them by then.
TEST_F(LifecycleTest, AWorldAddedAfterTheCollidersStillFindsThem) {
    engine::Engine e;
    auto& wall = e.CreateObject("wall");
    wall.GetTransform().SetPosition(Vec3(5, 0, 0));
    wall.AddComponent<engine::BoxCollider>(Vec3(1, 1, 1));
    auto& w = e.AddModule<engine::PhysicsWorld>(e);
    engine::RaycastHit hit;
    ASSERT_TRUE(w.Raycast(Vec3(0, 0, 0), Vec3(1, 0, 0), hit));
    EXPECT_EQ(hit.gameObject, &wall);
}

TEST_F(LifecycleTest, ChangingSizeTriggerFlagAndLayerTakesEffect) {
    auto& wall = Box("wall", Vec3(5, 0, 0), Vec3(1, 1, 1));
    auto* box = wall.GetComponent<engine::BoxCollider>();
    engine::RaycastHit hit;
    // Half of the new width is 1.5, which brings the near face to 5 - 1.5 = 3.5.
    box->SetSize(Vec3(3, 1, 1));
    ASSERT_TRUE(world.Raycast(Vec3(0, 0, 0), Vec3(1, 0, 0), hit));
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
    box->SetTrigger(true);
    EXPECT_FALSE(world.Raycast(Vec3(0, 0, 0), Vec3(1, 0, 0), 100.0f, engine::Layers::ALL,
                               engine::QueryTriggerInteraction::IGNORE));
    box->SetTrigger(false);
    wall.SetLayer(Layer("Obstacle", 8));
    PhysicsStep();
    // Bit 0 stands for the default layer, which the wall has left, and bit 8 for the slot it moved
    // to.
    EXPECT_FALSE(world.Raycast(Vec3(0, 0, 0), Vec3(1, 0, 0), 100.0f, 1u));
    EXPECT_TRUE(world.Raycast(Vec3(0, 0, 0), Vec3(1, 0, 0), 100.0f, 1u << 8));
}

// Grenades, crates and walkers in one scene; returns every pose and what was heard.
struct Replay {
    // Seven floats for each object: position x, y, z, then rotation x, y, z, w.
    std::vector<float> numbers;
    // One line for each event, as "What:Other@frame", so a touch that comes a frame later also
    // counts as a difference.
    std::vector<std::string> heard;
};

// Builds everything from scratch in its own engine, so two calls share no state and must differ
// only if the simulation itself does.
Replay RunScene() {
    engine::Engine e(engine::EngineConfig{7});
    e.AddModule<engine::PhysicsWorld>(e);
    auto& ground = e.CreateObject("ground");
    ground.GetTransform().SetPosition(Vec3(0, -0.5f, 0));
    ground.AddComponent<engine::BoxCollider>(Vec3(40, 1, 40));
    std::vector<engine::Object*> things;
    std::vector<Listener*> logs;
    // The index picks the mix: even ones are spheres, odd ones boxes, and the starts are staggered
    // over four columns, each 0.7 higher than the last. They fall onto each other and make
    // contacts whose order could matter.
    for (int i = 0; i < 12; ++i) {
        auto& o = e.CreateObject("thing" + std::to_string(i));
        o.GetTransform().SetPosition(Vec3(0.3f * static_cast<float>(i % 4), 1.0f + 0.7f * static_cast<float>(i), 0.2f * i));
        o.GetTransform().SetRotation(engine::AngleAxis(17.0f * static_cast<float>(i), Vec3(1, 1, 0)));
        if (i % 2 == 0) {
            o.AddComponent<engine::SphereCollider>(0.3f);
        } else {
            o.AddComponent<engine::BoxCollider>(Vec3(0.5f, 0.3f, 0.7f));
        }
        auto& rb = o.AddComponent<engine::Rigidbody>();
        rb.useGravity = i % 3 != 0;
        // Every third thing has gravity off and is pulled down by a constant force instead, so
        // both ways of falling are replayed.
        rb.constantForce = Vec3(0, rb.useGravity ? 0.0f : -20.0f, 0);
        rb.velocity = Vec3(0.5f * static_cast<float>(i % 3) - 0.5f, 0, 0.1f * static_cast<float>(i));
        rb.AddTorque(Vec3(0.1f * i, 0.2f, 0), engine::ForceMode::IMPULSE);
        things.push_back(&o);
        logs.push_back(&o.AddComponent<Listener>());
    }
    auto& walker = e.CreateObject("walker");
    walker.GetTransform().SetPosition(Vec3(-6, 0.6f, 0));
    walker.AddComponent<engine::CapsuleCollider>(0.4f, 1.2f);
    auto& wrb = walker.AddComponent<engine::Rigidbody>();
    wrb.SetKinematic(true);
    things.push_back(&walker);
    Replay r;
    // A frame of 1/60 s is shorter than the 0.02 s step, so frames and steps do not line up and
    // the carried-over time is part of what is replayed.
    for (int frame = 0; frame < 240; ++frame) {
        wrb.MovePosition(wrb.Position() + Vec3(0.06f, 0, 0.01f));
        e.Tick(1.0f / 60.0f);
    }
    for (engine::Object* o : things) {
        Vec3 p = o->GetTransform().Position();
        engine::Quat q = o->GetTransform().Rotation();
        r.numbers.insert(r.numbers.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    }
    for (Listener* l : logs) {
        for (const auto& h : l->heard) r.heard.push_back(h.what + ":" + h.other + "@" + std::to_string(h.frame));
    }
    return r;
}

TEST(Determinism, TwoIdenticalRunsGiveBitIdenticalPoses) {
    Replay a = RunScene();
    Replay b = RunScene();
    ASSERT_EQ(a.numbers.size(), b.numbers.size());
    // Compares bits, not values: even 0.0 against -0.0 would fail. The sizes are asserted equal
    // first because this reads a's length from both buffers.
    EXPECT_EQ(std::memcmp(a.numbers.data(), b.numbers.data(), a.numbers.size() * sizeof(float)), 0);
    EXPECT_EQ(a.heard, b.heard);
    // Something did happen: the things fell and touched.
    EXPECT_FALSE(a.heard.empty());
    // Index 1 is the y of thing0, which starts at exactly 1.0.
    EXPECT_LT(a.numbers[1], 1.0f);
}

}  // namespace
}  // namespace physicstest
