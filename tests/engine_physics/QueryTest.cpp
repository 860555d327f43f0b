// Every query kind, on both the fast path and the Bullet-only path: the two
// must behave alike in every case here.
#include <algorithm>

#include "PhysicsFixture.h"
#include "engine/physics/Physics.h"

namespace physicstest {
namespace {

using engine::Collider;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;

// Each TEST_P runs once for each value of the flag, with the same expectations, so any difference
// between the two paths fails under one of the names.
class QueryTest : public PhysicsTest, public ::testing::WithParamInterface<bool> {
protected:
    // Runs after the fixture's members are built, so world exists. It reaches only that world: a
    // test that makes its own engine has to set the flag itself.
    void SetUp() override { world.useStaticFastPath = GetParam(); }

    // Keeps the order of the hits, so comparing names also checks the sorting.
    std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.gameObject->Name());
        return out;
    }
    std::vector<std::string> Names(const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->GetGameObject().Name());
        return out;
    }
};

// The lambda names the two runs, so a failure shows which path it was on.
INSTANTIATE_TEST_SUITE_P(Paths, QueryTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "FastPath" : "BulletOnly"; });

struct ShapeCase {
    const char* name;
    float expectedDistance;  // ray from the origin along +x, shape centred at x = 5
};

TEST_P(QueryTest, RaycastReportsTheNearestShapeWithPointNormalAndDistance) {
    // Each distance is 5 minus the shape's half width along x: 0.5 for the box, 0.75 for the
    // sphere and 0.4 for the capsule.
    for (const ShapeCase& sc : {ShapeCase{"box", 4.5f}, ShapeCase{"sphere", 4.25f}, ShapeCase{"capsule", 4.6f}}) {
        SCOPED_TRACE(sc.name);
        engine::Engine e;
        auto& w = e.AddModule<engine::PhysicsWorld>(e);
        w.useStaticFastPath = GetParam();
        auto& near = e.CreateObject("near");
        near.GetTransform().SetPosition(Vec3(5, 0, 0));
        // Wrapped in a std::string to compare the text, since == on two char pointers compares
        // addresses.
        if (std::string(sc.name) == "box") near.AddComponent<engine::BoxCollider>(Vec3(1, 2, 2));
        if (std::string(sc.name) == "sphere") near.AddComponent<engine::SphereCollider>(0.75f);
        if (std::string(sc.name) == "capsule") near.AddComponent<engine::CapsuleCollider>(0.4f, 3.0f, 1);
        auto& far = e.CreateObject("far");
        far.GetTransform().SetPosition(Vec3(10, 0, 0));
        far.AddComponent<engine::BoxCollider>(Vec3(1, 1, 1));

        RaycastHit hit;
        // The direction has length 2 on purpose. The expected distances are in world units, so its
        // length must not scale them.
        ASSERT_TRUE(w.Raycast(Vec3(0, 0, 0), Vec3(2, 0, 0), hit));
        EXPECT_EQ(hit.gameObject, &near);
        EXPECT_EQ(hit.collider, near.GetComponent<Collider>());
        EXPECT_EQ(hit.rigidbody, nullptr);
        EXPECT_NEAR(hit.distance, sc.expectedDistance, 1e-3f);
        ExpectNear(hit.point, Vec3(sc.expectedDistance, 0, 0), 1e-3f, "point");
        ExpectNear(hit.normal, Vec3(-1, 0, 0), 1e-3f, "normal");
    }
}

TEST_P(QueryTest, RaycastMissesWhatIsBehindBesideOrBeyondReach) {
    Box("wall", Vec3(5, 0, 0), Vec3(1, 2, 2));
    RaycastHit hit;
    EXPECT_FALSE(world.Raycast(Vec3(0, 0, 0), Vec3(-1, 0, 0), hit));           // behind
    // The face is at 4.5, so a reach of 4.4 falls just short and 4.6 just gets there.
    EXPECT_FALSE(world.Raycast(Vec3(0, 0, 0), Vec3(1, 0, 0), hit, 4.4f));      // short
    EXPECT_TRUE(world.Raycast(Vec3(0, 0, 0), Vec3(1, 0, 0), hit, 4.6f));
    EXPECT_FALSE(world.Raycast(Vec3(0, 1.2f, 0), Vec3(1, 0, 0), hit));         // passes over
    // A zero direction counts as a miss.
    EXPECT_FALSE(world.Raycast(Vec3(0, 0, 0), Vec3(0, 0, 0), hit));            // no direction
    EXPECT_FALSE(world.Raycast(Vec3(5, 0, 0), Vec3(1, 0, 0), hit));            // starts inside
}

TEST_P(QueryTest, LayerMaskSkipsOtherLayers) {
    int obstacle = Layer("Obstacle", 8);
    int enemy = Layer("Enemy", 9);
    Box("crate", Vec3(3, 0, 0), Vec3(1, 1, 1), obstacle);
    Capsule("soldier", Vec3(6, 0, 0), 0.5f, 2.0f, 1, enemy);
    uint32_t enemyMask = engine.GetLayers().GetMask({"Enemy"});
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast(Vec3(0, 0, 0), Vec3(1, 0, 0), hit, 100.0f, enemyMask));
    EXPECT_EQ(hit.gameObject->Name(), "soldier");
    ASSERT_TRUE(world.Raycast(Vec3(0, 0, 0), Vec3(1, 0, 0), hit));
    EXPECT_EQ(hit.gameObject->Name(), "crate");
    // No layer is called "Missing", so the mask selects nothing and even the crate in the way is
    // not hit.
    EXPECT_FALSE(world.Raycast(Vec3(0, 0, 0), Vec3(1, 0, 0), hit, 100.0f, engine.GetLayers().GetMask({"Missing"})));
}

TEST_P(QueryTest, TriggerOptionDecidesWhetherTriggersAreHit) {
    Box("mine", Vec3(3, 0, 0), Vec3(1, 1, 1)).GetComponent<Collider>()->SetTrigger(true);
    Box("wall", Vec3(6, 0, 0), Vec3(1, 1, 1));
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast(Vec3(0, 0, 0), Vec3(1, 0, 0), hit, 100.0f, engine::Layers::ALL,
                              QueryTriggerInteraction::IGNORE));
    EXPECT_EQ(hit.gameObject->Name(), "wall");
    ASSERT_TRUE(world.Raycast(Vec3(0, 0, 0), Vec3(1, 0, 0), hit, 100.0f, engine::Layers::ALL,
                              QueryTriggerInteraction::COLLIDE));
    EXPECT_EQ(hit.gameObject->Name(), "mine");
    // Without an explicit option a query follows this flag of the world. The two calls above
    // passed their own option.
    world.queriesHitTriggers = false;
    ASSERT_TRUE(world.Raycast(Vec3(0, 0, 0), Vec3(1, 0, 0), hit));
    EXPECT_EQ(hit.gameObject->Name(), "wall");
    world.queriesHitTriggers = true;
    ASSERT_TRUE(world.Raycast(Vec3(0, 0, 0), Vec3(1, 0, 0), hit));
    EXPECT_EQ(hit.gameObject->Name(), "mine");
}

TEST_P(QueryTest, RaycastAllListsEveryColliderNearestFirst) {
    // Created out of order on purpose.
    Box("third", Vec3(9, 0, 0), Vec3(1, 1, 1));
    Sphere("first", Vec3(3, 0, 0), 0.5f);
    Capsule("second", Vec3(6, 0, 0), 0.5f, 2.0f);
    Box("trigger", Vec3(4.5f, 0, 0), Vec3(0.5f, 1, 1)).GetComponent<Collider>()->SetTrigger(true);
    Box("aside", Vec3(6, 0, 3), Vec3(1, 1, 1));
    // The entry distances are 2.5, 4.25, 5.5 and 8.5. The box set aside at z = 3 is out of the
    // ray's way.
    auto all = world.RaycastAll(Vec3(0, 0, 0), Vec3(1, 0, 0));
    EXPECT_EQ(Names(all), (std::vector<std::string>{"first", "trigger", "second", "third"}));
    for (size_t i = 1; i < all.size(); ++i) EXPECT_LE(all[i - 1].distance, all[i].distance);
    EXPECT_NEAR(all[0].distance, 2.5f, 1e-3f);
    // A reach of 7 cuts off the third at 8.5, and the option drops the trigger.
    auto solid = world.RaycastAll(Vec3(0, 0, 0), Vec3(1, 0, 0), 7.0f, engine::Layers::ALL,
                                  QueryTriggerInteraction::IGNORE);
    EXPECT_EQ(Names(solid), (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(world.RaycastAll(Vec3(0, 0, 0), Vec3(-1, 0, 0)).empty());
}

TEST_P(QueryTest, LinecastStopsAtItsEnd) {
    Box("wall", Vec3(5, 0, 0), Vec3(1, 2, 2));
    RaycastHit hit;
    // The segment ends at x = 4, half a unit before the face.
    EXPECT_FALSE(world.Linecast(Vec3(0, 0, 0), Vec3(4, 0, 0)));
    ASSERT_TRUE(world.Linecast(Vec3(0, 0, 0), Vec3(8, 0, 0), hit));
    EXPECT_EQ(hit.gameObject->Name(), "wall");
    // The distance is in world units from the start, not a fraction of the 8 units of the line.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    // From the far side the hit is the other face.
    ASSERT_TRUE(world.Linecast(Vec3(8, 0, 0), Vec3(0, 0, 0), hit));
    ExpectNear(hit.point, Vec3(5.5f, 0, 0), 1e-3f);
    ExpectNear(hit.normal, Vec3(1, 0, 0), 1e-3f);
}

TEST_P(QueryTest, SphereCastFindsWhatARayWouldPassAndSkipsWhatItStartsIn) {
    Box("wall", Vec3(5, 0, 0), Vec3(1, 1, 1));
    // Encloses the start of the casts along y = 0. SphereCast must pass over it, while
    // SphereCastAll lists it.
    Box("around", Vec3(0, 0, 0), Vec3(0.5f, 0.5f, 0.5f));
    RaycastHit hit;
    // A ray 0.8 above the centre passes over the box (top at 0.5); a sphere of 0.5 does not.
    EXPECT_FALSE(world.Raycast(Vec3(0, 0.8f, 0), Vec3(1, 0, 0), hit));
    ASSERT_TRUE(world.SphereCast(Vec3(0, 0.8f, 0), 0.5f, Vec3(1, 0, 0), hit));
    EXPECT_EQ(hit.gameObject->Name(), "wall");
    // Touching the top edge: the centre is 0.5 from the edge at x = 4.5 - 0.4.
    EXPECT_NEAR(hit.distance, 4.5f - 0.4f, 2e-3f);
    ExpectNear(hit.point, Vec3(4.5f, 0.5f, 0), 2e-3f, "point");
    // From the touched edge to the sphere's centre: (4.1 - 4.5, 0.8 - 0.5) = (-0.4, 0.3), which
    // has length 0.5, the radius. So the normal leans back and up rather than matching a face.
    ExpectNear(hit.normal, glm::normalize(Vec3(-0.4f, 0.3f, 0)), 5e-3f, "normal");
    // Straight at the face.
    ASSERT_TRUE(world.SphereCast(Vec3(0, 0, 0), 0.5f, Vec3(1, 0, 0), hit));
    EXPECT_EQ(hit.gameObject->Name(), "wall");
    // The centre travels until the surface touches: 4.5 - 0.5 = 4.0. That is why a reach of 3.9
    // misses below.
    EXPECT_NEAR(hit.distance, 4.0f, 2e-3f);
    ExpectNear(hit.normal, Vec3(-1, 0, 0), 1e-3f);
    EXPECT_FALSE(world.SphereCast(Vec3(0, 0, 0), 0.5f, Vec3(1, 0, 0), hit, 3.9f));
    // The sphere's lowest point is at 1.2 - 0.5 = 0.7, above the box's top at 0.5.
    EXPECT_FALSE(world.SphereCast(Vec3(0, 1.2f, 0), 0.5f, Vec3(1, 0, 0), hit));

    auto all = world.SphereCastAll(Vec3(0, 0, 0), 0.5f, Vec3(1, 0, 0));
    ASSERT_EQ(Names(all), (std::vector<std::string>{"around", "wall"}));
    // A collider that the sphere already overlaps has no real contact, so it is reported at
    // distance zero with the normal pointing back against the cast.
    EXPECT_EQ(all[0].distance, 0.0f);
    ExpectNear(all[0].normal, Vec3(-1, 0, 0), 1e-6f);
    EXPECT_NEAR(all[1].distance, 4.0f, 2e-3f);
}

TEST_P(QueryTest, SphereCastHonoursMasksTriggersAndMovingBodies) {
    int enemy = Layer("Enemy", 9);
    Box("wall", Vec3(5, 0, 0), Vec3(1, 1, 1));
    Box("trigger", Vec3(2, 0, 0), Vec3(0.2f, 1, 1)).GetComponent<Collider>()->SetTrigger(true);
    auto& soldier = Capsule("soldier", Vec3(8, 0, 0), 0.5f, 2.0f, 1, enemy);
    Kinematic(soldier);
    uint32_t enemyMask = engine.GetLayers().GetMask({"Enemy"});
    RaycastHit hit;
    // The mask leaves out both the wall and the trigger standing in front of the soldier.
    ASSERT_TRUE(world.SphereCast(Vec3(0, 0, 0), 0.3f, Vec3(1, 0, 0), hit, 100.0f, enemyMask));
    EXPECT_EQ(hit.gameObject->Name(), "soldier");
    EXPECT_EQ(hit.rigidbody, soldier.GetComponent<engine::Rigidbody>());
    // Centre at 8, less the capsule's radius of 0.5 and the sphere's 0.3.
    EXPECT_NEAR(hit.distance, 7.2f, 2e-3f);
    ASSERT_TRUE(world.SphereCast(Vec3(0, 0, 0), 0.3f, Vec3(1, 0, 0), hit, 100.0f, engine::Layers::ALL,
                                 QueryTriggerInteraction::IGNORE));
    EXPECT_EQ(hit.gameObject->Name(), "wall");
    ASSERT_TRUE(world.SphereCast(Vec3(0, 0, 0), 0.3f, Vec3(1, 0, 0), hit, 100.0f, engine::Layers::ALL,
                                 QueryTriggerInteraction::COLLIDE));
    EXPECT_EQ(hit.gameObject->Name(), "trigger");
}

TEST_P(QueryTest, OverlapSphereFindsTouchingCollidersNearestFirst) {
    int enemy = Layer("Enemy", 9);
    Box("far", Vec3(1.9f, 0, 0), Vec3(1, 1, 1));             // surface 1.4 away
    Sphere("near", Vec3(0, 0, 1.2f), 0.5f);                  // surface 0.7 away
    Capsule("soldier", Vec3(-1.5f, 0, 0), 0.5f, 2.0f, 1, enemy);  // surface 1.0 away
    Box("out", Vec3(3, 0, 0), Vec3(1, 1, 1));                // surface 2.5 away
    Sphere("zone", Vec3(0, 0, -1), 0.2f).GetComponent<Collider>()->SetTrigger(true);  // 0.8 away
    // Order goes by distance to the surface, not to the centre. The zone's centre is 1.0 away and
    // near's is 1.2, yet near comes first because its surface is at 0.7 against 0.8.
    EXPECT_EQ(Names(world.OverlapSphere(Vec3(0, 0, 0), 1.5f)),
              (std::vector<std::string>{"near", "zone", "soldier", "far"}));
    EXPECT_EQ(Names(world.OverlapSphere(Vec3(0, 0, 0), 1.5f, engine::Layers::ALL, QueryTriggerInteraction::IGNORE)),
              (std::vector<std::string>{"near", "soldier", "far"}));
    EXPECT_EQ(Names(world.OverlapSphere(Vec3(0, 0, 0), 1.5f, engine.GetLayers().GetMask({"Enemy"}))),
              (std::vector<std::string>{"soldier"}));
    EXPECT_TRUE(world.OverlapSphere(Vec3(0, 0, 0), 0.6f).empty());
    // Just past the nearest surface at 0.7, and the next check stays just short of it.
    EXPECT_TRUE(world.CheckSphere(Vec3(0, 0, 0), 0.75f));
    EXPECT_FALSE(world.CheckSphere(Vec3(0, 0, 0), 0.65f));
    EXPECT_FALSE(world.CheckSphere(Vec3(0, 5, 0), 1.0f));
}

TEST_P(QueryTest, QueriesSeeTransformsMovedSinceTheLastStep) {
    auto& wall = Box("wall", Vec3(5, 0, 0), Vec3(1, 2, 2));
    auto& runner = Capsule("runner", Vec3(20, 0, 0), 0.5f, 2.0f);
    Kinematic(runner);
    // Lets the world take in the first positions by running a step, so that a query working from
    // old poses would give a wrong answer below.
    Frames(2);
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast(Vec3(0, 0, 0), Vec3(1, 0, 0), hit));
    EXPECT_EQ(hit.gameObject, &wall);
    // No step between the moves and the queries.
    wall.GetTransform().SetPosition(Vec3(12, 0, 0));
    // The runner now stands in front of the wall at 12, with its surface at 8 - 0.5 = 7.5. One
    // object has a body and the other has none, so both kinds must be refreshed.
    runner.GetTransform().SetPosition(Vec3(8, 0, 0));
    ASSERT_TRUE(world.Raycast(Vec3(0, 0, 0), Vec3(1, 0, 0), hit));
    EXPECT_EQ(hit.gameObject, &runner);
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    // Moved out of the ray in z, which uncovers the wall's face at 12 - 0.5 = 11.5.
    runner.GetTransform().SetPosition(Vec3(8, 0, 10));
    ASSERT_TRUE(world.Raycast(Vec3(0, 0, 0), Vec3(1, 0, 0), hit));
    EXPECT_EQ(hit.gameObject, &wall);
    EXPECT_NEAR(hit.distance, 11.5f, 1e-3f);
    EXPECT_EQ(Names(world.OverlapSphere(Vec3(8, 0, 10), 0.1f)), (std::vector<std::string>{"runner"}));
}

TEST_P(QueryTest, ScaleAndRotationShapeTheCollider) {
    auto& slab = Box("slab", Vec3(5, 0, 0), Vec3(1, 1, 1));
    // Scale multiplies the collider's size: half of 1 * 2 is 1, so the face is at 4.0.
    slab.GetTransform().SetLocalScale(Vec3(2, 1, 1));
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast(Vec3(0, 0, 0), Vec3(1, 0, 0), hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    // Turned 45 degrees about y, the box shows an edge at x = 5 - sqrt(2).
    slab.GetTransform().SetLocalScale(Vec3(1, 1, 1));
    // With sides of 2 the half diagonal is sqrt(2), about 1.414, so the edge is met at about
    // 3.586.
    slab.GetComponent<engine::BoxCollider>()->SetSize(Vec3(2, 2, 2));
    slab.GetTransform().SetRotation(engine::AngleAxis(45, engine::VEC3_UP));
    ASSERT_TRUE(world.Raycast(Vec3(0, 0, 0), Vec3(1, 0, 0), hit));
    EXPECT_NEAR(hit.distance, 5.0f - std::sqrt(2.0f), 1e-3f);
    // A lying capsule along x, offset by its centre.
    auto& log = Capsule("log", Vec3(0, 0, 8), 0.5f, 4.0f, 0);
    // The capsule's middle moves to x = 1 and half its height of 4 reaches x = 3, so a ray coming
    // from x = 10 travels 7.
    log.GetComponent<Collider>()->SetCenter(Vec3(1, 0, 0));
    ASSERT_TRUE(world.Raycast(Vec3(10, 0, 8), Vec3(-1, 0, 0), hit));
    EXPECT_NEAR(hit.distance, 7.0f, 1e-3f);
}

TEST_P(QueryTest, HitsOnBodiesNameTheChildColliderAndTheBody) {
    auto& tank = Box("tank", Vec3(5, 0, 0), Vec3(1, 1, 1));
    auto& body = Dynamic(tank);
    auto& turret = engine.CreateObject("turret", &tank.GetTransform());
    turret.GetTransform().SetLocalPosition(Vec3(0, 1.5f, 0));
    // The turret has a collider but no body of its own, so it belongs to the tank's body.
    turret.AddComponent<engine::SphereCollider>(0.5f);
    PhysicsStep();
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast(Vec3(0, 1.5f, 0), Vec3(1, 0, 0), hit));
    // The object is the one that holds the collider that was hit, while the rigidbody is the
    // parent's. A caller can thus tell the part from the whole.
    EXPECT_EQ(hit.gameObject, &turret);
    EXPECT_EQ(hit.rigidbody, &body);
    EXPECT_NEAR(hit.distance, 4.5f, 2e-3f);
    // At y = 0 the ray meets only the tank, whose top is at 0.5. The turret's lowest point is at
    // 1.0.
    ASSERT_TRUE(world.Raycast(Vec3(0, 0, 0), Vec3(1, 0, 0), hit));
    EXPECT_EQ(hit.gameObject, &tank);
    EXPECT_EQ(Names(world.OverlapSphere(Vec3(5, 1.5f, 0), 0.1f)), (std::vector<std::string>{"turret"}));
}

TEST_P(QueryTest, FacadeAsksTheCurrentEnginesWorld) {
    Box("wall", Vec3(5, 0, 0), Vec3(1, 1, 1));
    RaycastHit hit;
    // The facade takes no world argument, so it must find the fixture's one by itself. The calls
    // below then have to see the wall that was put there.
    ASSERT_EQ(engine::Physics::World(), &world);
    EXPECT_TRUE(engine::Physics::Raycast(Vec3(0, 0, 0), Vec3(1, 0, 0), hit));
    EXPECT_EQ(hit.gameObject->Name(), "wall");
    EXPECT_TRUE(engine::Physics::Linecast(Vec3(0, 0, 0), Vec3(9, 0, 0)));
    // The little sphere lies wholly inside the box, so an overlap counts even when it does not
    // reach the surface.
    EXPECT_EQ(engine::Physics::OverlapSphere(Vec3(5, 0, 0), 0.1f).size(), 1u);
    EXPECT_EQ(engine::Physics::RaycastAll(Vec3(0, 0, 0), Vec3(1, 0, 0)).size(), 1u);
    EXPECT_TRUE(engine::Physics::SphereCast(Vec3(0, 0, 0), 0.2f, Vec3(1, 0, 0), hit));
}

}  // namespace
}  // namespace physicstest
