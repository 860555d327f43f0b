/*
 * Tests put a scene together in layers: Make gives a bare object, the shape helpers add a
 * collider, Kinematic or Dynamic adds a body and Listen adds the recorder. Callbacks arrive while
 * the test ticks the engine, by rendered frames with Frames or by single steps with PhysicsStep.
 * Each one becomes a Heard entry stamped with the frame count, and tests read them back through
 * Lines, Count and Last.
 */
#pragma once
// A real engine with a physics world, helpers that build the smallest scenes,
// and a component that writes down every contact and trigger event it hears.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physicstest {

using engine::Vec3;

// The name is copied, so an entry still reads well after the other object is destroyed. The
// collision holds pointers, which are good only as long as what they point to.
struct Heard {
    std::string what;   // "TriggerEnter", "TriggerExit", "CollisionEnter", "CollisionExit"
    std::string other;  // the other object's name
    int64_t frame = 0;
    // Left at its defaults for trigger events, which carry no contact data.
    engine::Collision collision;
};

class Listener : public engine::Component {
public:
    std::vector<Heard> heard;

    void OnTriggerEnter(engine::Collider& other) override { Note("TriggerEnter", other, {}); }
    void OnTriggerExit(engine::Collider& other) override { Note("TriggerExit", other, {}); }
    void OnCollisionEnter(const engine::Collision& c) override { Note("CollisionEnter", *c.collider, c); }
    void OnCollisionExit(const engine::Collision& c) override { Note("CollisionExit", *c.collider, c); }

    int Count(std::string_view what) const {
        int n = 0;
        for (const auto& h : heard) n += h.what == what ? 1 : 0;
        return n;
    }
    // "What:Other" lines in the order heard.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const auto& h : heard) out.push_back(h.what + ":" + h.other);
        return out;
    }
    // Searches from the newest entry back and gives null if there is none. The pointer goes into
    // the vector, so it may not survive the next event.
    const Heard* Last(std::string_view what) const {
        for (auto it = heard.rbegin(); it != heard.rend(); ++it) {
            if (it->what == what) return &*it;
        }
        return nullptr;
    }

private:
    void Note(const char* what, engine::Collider& other, const engine::Collision& c) {
        heard.push_back(Heard{what, other.GetGameObject().Name(), GetTime().frameCount, c});
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    engine::Engine engine;
    // Must stay below engine: members are initialised in the order they are declared, and this one
    // uses the engine.
    engine::PhysicsWorld& world = engine.AddModule<engine::PhysicsWorld>(engine);

    engine::Object& Make(const std::string& name, const Vec3& position, int layer = 0) {
        engine::Object& o = engine.CreateObject(name);
        o.SetLayer(layer);
        o.GetTransform().SetPosition(position);
        return o;
    }
    engine::Object& Box(const std::string& name, const Vec3& position, const Vec3& size, int layer = 0) {
        engine::Object& o = Make(name, position, layer);
        o.AddComponent<engine::BoxCollider>(size);
        return o;
    }
    engine::Object& Sphere(const std::string& name, const Vec3& position, float radius, int layer = 0) {
        engine::Object& o = Make(name, position, layer);
        o.AddComponent<engine::SphereCollider>(radius);
        return o;
    }
    // Axis 0 lays the capsule along x, and the default of 1 stands it upright. The height includes
    // the round ends.
    engine::Object& Capsule(const std::string& name, const Vec3& position, float radius, float height, int axis = 1,
                            int layer = 0) {
        engine::Object& o = Make(name, position, layer);
        o.AddComponent<engine::CapsuleCollider>(radius, height, axis);
        return o;
    }
    engine::Rigidbody& Kinematic(engine::Object& o) {
        auto& rb = o.AddComponent<engine::Rigidbody>();
        rb.SetKinematic(true);
        return rb;
    }
    // Gravity is off so that a body stays where the test put it until something acts on it.
    engine::Rigidbody& Dynamic(engine::Object& o, float mass = 1.0f) {
        auto& rb = o.AddComponent<engine::Rigidbody>();
        rb.mass = mass;
        rb.useGravity = false;
        return rb;
    }
    Listener& Listen(engine::Object& o) { return o.AddComponent<Listener>(); }

    // Frames are shorter than steps: 60 of them make one second, or about 50 steps of 0.02 s, so
    // one frame may run no step at all.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(FRAME);
    }
    // Ticks exactly one physics step.
    void PhysicsStep(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Tick(engine.GetTime().fixedDeltaTime);
    }
    // Returns the slot so that a test can name a layer and use it in one expression.
    int Layer(const char* name, int slot) {
        engine.GetLayers().SetName(slot, name);
        return slot;
    }
};

// The tolerance applies to each axis on its own, not to the distance between the points.
inline void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance, const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

}  // namespace physicstest
