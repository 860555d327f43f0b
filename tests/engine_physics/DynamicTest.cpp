// Dynamic bodies: constant force, gravity, drag, impulses, torque and landing.
#include <cmath>

#include "PhysicsFixture.h"

namespace physicstest {
namespace {

class DynamicTest : public PhysicsTest {};

// Which of the two is created first decides Bullet's pair order; the normals must not care.
class LandingTest : public PhysicsTest, public ::testing::WithParamInterface<bool> {};
// true builds the ground before the grenade, false after it.
INSTANTIATE_TEST_SUITE_P(CreationOrder, LandingTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "GroundFirst" : "GrenadeFirst"; });

TEST_P(LandingTest, AGrenadeUnderAConstantForceLandsOnTheGroundOnce) {
    auto makeGround = [&] {
        auto& g = Box("ground", Vec3(0, 0, 0), Vec3(20, 1, 20));
        g.SetTag("Ground");
        return &g;
    };
    engine::Object* ground = GetParam() ? makeGround() : nullptr;
    // The ground's top face is at y = 0.5 and the radius is 0.2, so the grenade should come to
    // rest with its centre at 0.7.
    auto& grenade = Sphere("grenade", Vec3(0, 4, 0), 0.2f);
    auto& rb = Dynamic(grenade);
    rb.constantForce = Vec3(0, -34.0f, 0);
    auto& grenadeLog = Listen(grenade);
    if (ground == nullptr) ground = makeGround();
    auto& groundLog = Listen(*ground);

    // Long enough to land and then lie still. A single CollisionEnter in each log shows that
    // resting contact is not reported as a new collision.
    Frames(120);
    ASSERT_EQ(grenadeLog.Lines(), (std::vector<std::string>{"CollisionEnter:ground"}));
    ASSERT_EQ(groundLog.Lines(), (std::vector<std::string>{"CollisionEnter:grenade"}));
    const engine::Collision& c = grenadeLog.heard[0].collision;
    EXPECT_EQ(c.gameObject, ground);
    EXPECT_TRUE(c.gameObject->CompareTag("Ground"));
    ExpectNear(c.normal, Vec3(0, 1, 0), 0.02f, "towards the grenade");
    // Midway through the first, deepest contact.
    EXPECT_NEAR(c.point.y, 0.5f, 0.1f);
    // The ground comes up at the grenade as seen from the grenade.
    EXPECT_GT(c.relativeVelocity.y, 5.0f);
    // Each side gets the normal that points at itself, so the ground's is the grenade's reversed.
    ExpectNear(groundLog.heard[0].collision.normal, Vec3(0, -1, 0), 0.02f, "towards the ground");
    EXPECT_EQ(groundLog.heard[0].collision.rigidbody, &rb);
    // It rests on the top face.
    EXPECT_NEAR(grenade.GetTransform().Position().y, 0.7f, 0.02f);
    EXPECT_NEAR(rb.velocity.y, 0.0f, 0.05f);
}

TEST_F(DynamicTest, ConstantForceAndGravityAccelerateAsIntegratedPerStep) {
    auto& pushed = Sphere("pushed", Vec3(0, 0, 0), 0.2f);
    auto& a = Dynamic(pushed, 2.0f);
    a.constantForce = Vec3(0, -34.0f, 0);  // 17 per second squared at mass 2
    auto& falling = Sphere("falling", Vec3(10, 0, 0), 0.2f);
    auto& b = Dynamic(falling, 5.0f);
    b.useGravity = true;
    // Gravity is on for the world, yet the first body is expected to gain only its own 17 per
    // second squared: gravity acts on bodies that ask for it. The second body's mass of 5 must not
    // change its 10.
    world.gravity = Vec3(0, -10.0f, 0);
    const int steps = 25;
    const float dt = engine.GetTime().fixedDeltaTime;
    PhysicsStep(steps);
    // With a step of 0.02 the 25 steps make half a second, so the speeds are 17 * 0.5 = 8.5 and 10
    // * 0.5 = 5.
    EXPECT_NEAR(a.velocity.y, -17.0f * dt * steps, 1e-3f);
    EXPECT_NEAR(b.velocity.y, -10.0f * dt * steps, 1e-3f);
    // Velocity is updated before position in each step.
    float drop = 17.0f * dt * dt * steps * (steps + 1) / 2.0f;
    // Step k moves the body by 17 * dt * dt * k, and the steps sum to 25 * 26 / 2 = 325, so it
    // drops 17 * 0.0004 * 325 = 2.21. The continuous formula would give 2.125, well outside the
    // tolerance.
    EXPECT_NEAR(pushed.GetTransform().Position().y, -drop, 1e-3f);
    EXPECT_NEAR(a.velocity.x, 0.0f, 1e-6f);
}

TEST_F(DynamicTest, DragSlowsABodyDown) {
    auto& free = Sphere("free", Vec3(0, 0, 0), 0.2f);
    auto& freeBody = Dynamic(free);
    auto& dragged = Sphere("dragged", Vec3(0, 0, 5), 0.2f);
    auto& draggedBody = Dynamic(dragged);
    draggedBody.drag = 5.0f;
    freeBody.velocity = draggedBody.velocity = Vec3(10, 0, 0);
    PhysicsStep(50);
    EXPECT_NEAR(freeBody.velocity.x, 10.0f, 1e-4f);
    // Each step divides the speed by 1 + drag * dt = 1 + 5 * 0.02 = 1.1, which leaves about 0.085
    // after 50 steps.
    EXPECT_NEAR(draggedBody.velocity.x, 10.0f / std::pow(1.1f, 50.0f), 1e-3f);
    EXPECT_NEAR(free.GetTransform().Position().x, 10.0f, 1e-3f);
    // The shrinking steps add up to roughly 2 units, against 10 for the free body.
    EXPECT_LT(dragged.GetTransform().Position().x, 2.5f);
}

TEST_F(DynamicTest, ForceModesChangeVelocityAsTheyPromise) {
    auto& o = Sphere("ball", Vec3(0, 0, 0), 0.2f);
    auto& rb = Dynamic(o, 4.0f);
    // Impulse and velocity change act within the call, before any step: 8 / 4 = 2 with the mass,
    // then 3 without it. Force and acceleration wait for the next step.
    rb.AddForce(Vec3(8, 0, 0), engine::ForceMode::IMPULSE);
    EXPECT_FLOAT_EQ(rb.velocity.x, 2.0f);
    rb.AddForce(Vec3(0, 3, 0), engine::ForceMode::VELOCITY_CHANGE);
    EXPECT_FLOAT_EQ(rb.velocity.y, 3.0f);
    rb.AddForce(Vec3(0, 0, 40), engine::ForceMode::FORCE);  // one step: 40 / 4 * 0.02
    rb.AddForce(Vec3(0, 0, 5), engine::ForceMode::ACCELERATION);  // one step: 5 * 0.02
    PhysicsStep();
    EXPECT_NEAR(rb.velocity.z, 0.2f + 0.1f, 1e-5f);
    PhysicsStep();
    EXPECT_NEAR(rb.velocity.z, 0.3f, 1e-5f);  // queued forces last one step
}

TEST_F(DynamicTest, TorqueSpinsABodyUpToItsLimitAndFreezingStopsIt) {
    auto& o = Box("shell", Vec3(0, 0, 0), Vec3(0.1f, 0.1f, 0.3f));
    auto& rb = Dynamic(o, 0.1f);
    // Far more than this light body needs to reach its limit, so one step must end exactly on
    // maxAngularVelocity.
    rb.AddTorque(Vec3(0, 1000, 0));
    PhysicsStep();
    EXPECT_NEAR(glm::length(rb.angularVelocity), rb.maxAngularVelocity, 1e-3f);
    // The rotation must have turned within the same step, not just the angular velocity.
    EXPECT_GT(engine::Angle(o.GetTransform().Rotation(), engine::QUAT_IDENTITY), 1.0f);
    auto& still = Box("still", Vec3(5, 0, 0), Vec3(0.1f, 0.1f, 0.3f));
    auto& frozen = Dynamic(still, 0.1f);
    frozen.SetFreezeRotation(true);
    frozen.AddTorque(Vec3(0, 1000, 0));
    PhysicsStep(5);
    // Compared with exact zero: a frozen body takes up no spin at all, not merely little.
    EXPECT_EQ(glm::length(frozen.angularVelocity), 0.0f);
    EXPECT_LT(engine::Angle(still.GetTransform().Rotation(), engine::QUAT_IDENTITY), 1e-3f);
}

TEST_F(DynamicTest, ABodyMadeKinematicStopsAndOneMadeDynamicFalls) {
    auto& o = Sphere("grenade", Vec3(0, 5, 0), 0.2f);
    auto& rb = o.AddComponent<engine::Rigidbody>();
    rb.SetKinematic(true);
    rb.constantForce = Vec3(0, -34, 0);
    PhysicsStep(10);
    // Exact as well, because a kinematic body must ignore its constant force.
    EXPECT_EQ(o.GetTransform().Position().y, 5.0f);
    // Thrown: free from now on, with its launch velocity.
    rb.SetKinematic(false);
    rb.useGravity = false;
    rb.velocity = Vec3(3, 0, 0);
    PhysicsStep(10);
    // Ten steps sum to 55, so the drop is 34 * 0.0004 * 55 = 0.748. Force gathered during the ten
    // kinematic steps would make it larger.
    EXPECT_NEAR(o.GetTransform().Position().y, 5.0f - 34.0f * 0.02f * 0.02f * 55.0f, 1e-3f);
    EXPECT_NEAR(o.GetTransform().Position().x, 3.0f * 0.2f, 1e-3f);
}

TEST_F(DynamicTest, ADynamicBodyEntersAndLeavesATrigger) {
    auto& zone = Box("zone", Vec3(0, 0, 0), Vec3(2, 2, 2));
    zone.GetComponent<engine::Collider>()->SetTrigger(true);
    auto& zoneLog = Listen(zone);
    auto& ball = Sphere("ball", Vec3(-3, 0, 0), 0.2f);
    // From x = -3 the ball enters when its centre reaches -1.2 and leaves at 1.2. Passing x = 5,
    // checked below, takes 1.6 seconds at this speed.
    Dynamic(ball).velocity = Vec3(5, 0, 0);
    auto& ballLog = Listen(ball);
    Frames(120);
    EXPECT_GT(ball.GetTransform().Position().x, 5.0f);  // triggers never block
    EXPECT_EQ(zoneLog.Lines(), (std::vector<std::string>{"TriggerEnter:ball", "TriggerExit:ball"}));
    EXPECT_EQ(ballLog.Lines(), (std::vector<std::string>{"TriggerEnter:zone", "TriggerExit:zone"}));
}

TEST_F(DynamicTest, TriggersOnADynamicBodyFollowIt) {
    auto& grenade = Sphere("grenade", Vec3(-5, 0, 0), 0.2f);
    Dynamic(grenade).velocity = Vec3(5, 0, 0);
    // The zone is a child without a Rigidbody of its own, so its trigger belongs to the grenade's
    // body and moves with it.
    auto& zone = engine.CreateObject("warning zone", &grenade.GetTransform());
    zone.AddComponent<engine::SphereCollider>(1.0f).SetTrigger(true);
    auto& grenadeLog = Listen(grenade);
    auto& crate = Box("crate", Vec3(0, 0, 3), Vec3(1, 1, 1));
    auto& crateLog = Listen(crate);
    Frames(60);  // passes x = 0 with the zone's edge 1.5 short of the crate's face
    EXPECT_TRUE(crateLog.heard.empty());
    // At z = 1.8 the zone reaches 2.8, past the crate's face at 2.5, while the grenade itself ends
    // at 2.0. Only the trigger can touch the crate.
    grenade.GetTransform().SetPosition(Vec3(0, 0, 1.8f));
    // Stops the flight, so that the grenade stays where it was put for the two steps.
    grenade.GetComponent<engine::Rigidbody>()->velocity = Vec3(0.0f);
    PhysicsStep(2);
    // The body's own object hears what its child trigger touched.
    EXPECT_EQ(grenadeLog.Lines(), (std::vector<std::string>{"TriggerEnter:crate"}));
    // The crate hears the name of the child that holds the trigger, not that of the body's object.
    EXPECT_EQ(crateLog.Lines(), (std::vector<std::string>{"TriggerEnter:warning zone"}));
    // Nothing solid was hit: the trigger never pushed the crate or the grenade.
    EXPECT_EQ(crate.GetTransform().Position(), Vec3(0, 0, 3));
    EXPECT_NEAR(grenade.GetTransform().Position().z, 1.8f, 1e-4f);
}

}  // namespace
}  // namespace physicstest
