// Kinematic bodies: MovePosition sweeps that stop at walls, slide along them,
// cross triggers and pass ignored colliders; trigger enter/exit as they go.
#include "PhysicsFixture.h"

namespace physicstest {
namespace {

using engine::Collider;

// Walks at a constant velocity through MovePosition, as characters and bullets do.
class Walker : public engine::Component {
public:
    explicit Walker(const Vec3& v) : velocity(v) {}
    Vec3 velocity;
    // Each target is built from where the body actually is, not from a running sum, so a walker
    // stopped by a wall asks again from the wall instead of saving up distance. At speed 5 and a
    // 0.02 s step it asks for 0.1 units.
    void FixedUpdate() override {
        auto* rb = GetComponent<engine::Rigidbody>();
        rb->MovePosition(rb->Position() + velocity * GetTime().fixedDeltaTime);
    }
};

// The pointers follow the latest MakeWalker and MakeWall call. A test that builds two walls keeps
// only the second one's log in wallLog.
class KinematicTest : public PhysicsTest {
protected:
    // The body has to be there before the first step, because Walker looks it up on every
    // FixedUpdate and uses it at once.
    engine::Object& MakeWalker(const Vec3& at, const Vec3& velocity, float radius = 0.5f) {
        auto& o = Capsule("walker", at, radius, 2.0f);
        Kinematic(o);
        walker = &o.AddComponent<Walker>(velocity);
        walkerLog = &Listen(o);
        return o;
    }
    // Walls get no Rigidbody, so they act as static colliders and show up in collisions with a
    // null rigidbody.
    engine::Object& MakeWall(const Vec3& at, const Vec3& size = Vec3(1, 4, 4), const std::string& name = "wall") {
        auto& o = Box(name, at, size);
        wallLog = &Listen(o);
        return o;
    }
    float X(engine::Object& o) { return o.GetTransform().Position().x; }

    Walker* walker = nullptr;
    Listener* walkerLog = nullptr;
    Listener* wallLog = nullptr;
};

TEST_F(KinematicTest, StopsAtAWallAndReportsOneContactToBothSides) {
    auto& w = MakeWalker(Vec3(0, 0, 0), Vec3(5, 0, 0));
    auto& wall = MakeWall(Vec3(5, 0, 0));
    // Two seconds at speed 5 would cover 10 units, so the walker spends most of the run pressing
    // on the wall. The single enter below shows that pressing does not repeat the event.
    Frames(120);
    // The face is at 4.5; the capsule's radius is 0.5; it keeps a hair's gap.
    EXPECT_LT(X(w), 4.0f);
    EXPECT_GT(X(w), 3.99f);
    ASSERT_EQ(walkerLog->Lines(), (std::vector<std::string>{"CollisionEnter:wall"}));
    ASSERT_EQ(wallLog->Lines(), (std::vector<std::string>{"CollisionEnter:walker"}));
    const engine::Collision& c = walkerLog->heard[0].collision;
    EXPECT_EQ(c.gameObject, &wall);
    EXPECT_EQ(c.collider, wall.GetComponent<Collider>());
    EXPECT_EQ(c.rigidbody, nullptr);
    EXPECT_EQ(c.thisCollider, w.GetComponent<Collider>());
    // The normal points from the other collider to the one that hears the event, so the two sides
    // get opposite signs.
    ExpectNear(c.normal, Vec3(-1, 0, 0), 1e-3f, "normal towards the walker");
    EXPECT_NEAR(c.point.x, 4.5f, 5e-3f);
    EXPECT_NEAR(c.point.z, 0.0f, 1e-2f);
    // This is the other side's velocity minus the listener's own: 0 - 5 = -5. The tolerance is
    // wide compared with those on positions.
    EXPECT_NEAR(c.relativeVelocity.x, -5.0f, 0.5f);
    const engine::Collision& back = wallLog->heard[0].collision;
    ExpectNear(back.normal, Vec3(1, 0, 0), 1e-3f, "normal towards the wall");
    EXPECT_EQ(back.rigidbody, w.GetComponent<engine::Rigidbody>());

    // Backing away is never blocked, and the contact ends once.
    walker->velocity = Vec3(-5, 0, 0);
    // Half a second at -5 takes about 2.5 units off a start just under 4, which ends near 1.5.
    Frames(30);
    EXPECT_LT(X(w), 2.0f);
    EXPECT_EQ(walkerLog->Lines(), (std::vector<std::string>{"CollisionEnter:wall", "CollisionExit:wall"}));
    EXPECT_EQ(wallLog->Count("CollisionExit"), 1);
}

TEST_F(KinematicTest, SlidesAlongAWallWithoutTouchingItAgain) {
    auto& w = MakeWalker(Vec3(3.5f, 0, 0), Vec3(3, 0, 2));
    MakeWall(Vec3(5, 0, 0), Vec3(1, 4, 40));
    Frames(60);
    EXPECT_NEAR(X(w), 3.998f, 3e-3f);
    // The part of the motion along the wall goes on: about 2 units in a second.
    EXPECT_NEAR(w.GetTransform().Position().z, 2.0f, 0.05f);
    // Contact lasts through the whole slide, so there is neither a second enter nor an exit.
    EXPECT_EQ(walkerLog->Lines(), (std::vector<std::string>{"CollisionEnter:wall"}));
}

// At speed 30 a step is 0.6 units, more than the wall's 0.2 and the capsule's 0.2 width together.
// Testing overlap only at the end of a step could jump the wall, so this needs a real sweep.
TEST_F(KinematicTest, StopsAtTheFirstOfTwoWallsAndTurningIsFree) {
    auto& w = MakeWalker(Vec3(0, 0, 0), Vec3(30, 0, 0), 0.1f);
    MakeWall(Vec3(4, 0, 0), Vec3(0.2f, 4, 4), "first");
    MakeWall(Vec3(6, 0, 0), Vec3(0.2f, 4, 4), "second");
    Frames(30);
    // Near face of the first wall, 4 - 0.1 = 3.9, minus the radius of 0.1. Unblocked, half a
    // second would reach 15, beyond both walls.
    EXPECT_NEAR(X(w), 3.9f - 0.1f, 5e-3f);
    EXPECT_EQ(walkerLog->Lines(), (std::vector<std::string>{"CollisionEnter:first"}));
    // A rotation is applied as asked, even against the wall.
    auto* rb = w.GetComponent<engine::Rigidbody>();
    rb->MoveRotation(engine::AngleAxis(90, engine::VEC3_FORWARD));
    PhysicsStep();
    EXPECT_LT(engine::Angle(w.GetTransform().Rotation(), engine::AngleAxis(90, engine::VEC3_FORWARD)), 0.01f);
}

TEST_F(KinematicTest, PassesAnIgnoredColliderAndALayerThatDoesNotCollide) {
    auto& w = MakeWalker(Vec3(0, 0, 0), Vec3(5, 0, 0));
    auto& ignoredWall = MakeWall(Vec3(3, 0, 0), Vec3(1, 4, 4), "ignored");
    int ghost = Layer("Ghost", 12);
    MakeWall(Vec3(6, 0, 0), Vec3(1, 4, 4), "ghostly").SetLayer(ghost);
    // The walker stays on layer 0, the default of the fixture's helpers, so switching off this
    // pair lets it through the ghostly wall.
    engine.GetLayers().SetCollision(0, ghost, false);
    world.IgnoreCollision(*w.GetComponent<Collider>(), *ignoredWall.GetComponent<Collider>());
    // The colliders are given in the opposite order to the call above, which checks that an
    // ignored pair has no direction.
    EXPECT_TRUE(world.IsCollisionIgnored(*ignoredWall.GetComponent<Collider>(), *w.GetComponent<Collider>()));
    Frames(120);
    EXPECT_GT(X(w), 9.0f);
    EXPECT_TRUE(walkerLog->heard.empty());
    // Once no longer ignored, the next wall of the kind stops it again.
    world.IgnoreCollision(*w.GetComponent<Collider>(), *ignoredWall.GetComponent<Collider>(), false);
    // On the way back from about 10 the walker goes through the ghostly wall again, then meets the
    // far face of the ignored one at 3.5 and rests one radius away, at 4.0.
    walker->velocity = Vec3(-5, 0, 0);
    Frames(120);
    EXPECT_NEAR(X(w), 3.5f + 0.5f, 5e-3f);
    EXPECT_EQ(walkerLog->Lines(), (std::vector<std::string>{"CollisionEnter:ignored"}));
}

TEST_F(KinematicTest, CrossesTriggersReportingEnterAndExitOnBothSides) {
    // The zone spans x 2.5 to 3.5, so with a radius of 0.5 the walker overlaps it while its centre
    // is between 2.0 and 4.0.
    auto& w = MakeWalker(Vec3(0, 0, 0), Vec3(5, 0, 0));
    auto& zone = Box("zone", Vec3(3, 0, 0), Vec3(1, 4, 4));
    zone.GetComponent<Collider>()->SetTrigger(true);
    auto& zoneLog = Listen(zone);
    Frames(30);  // about 2.5 units: inside
    EXPECT_EQ(walkerLog->Lines(), (std::vector<std::string>{"TriggerEnter:zone"}));
    EXPECT_EQ(zoneLog.Lines(), (std::vector<std::string>{"TriggerEnter:walker"}));
    Frames(60);
    // Passing 6 also shows that a trigger does not hold the walker back.
    EXPECT_GT(X(w), 6.0f);
    EXPECT_EQ(walkerLog->Lines(), (std::vector<std::string>{"TriggerEnter:zone", "TriggerExit:zone"}));
    EXPECT_EQ(zoneLog.Lines(), (std::vector<std::string>{"TriggerEnter:walker", "TriggerExit:walker"}));
}

TEST_F(KinematicTest, AFastBodyCrossingAThinTriggerInOneStepStillEntersAndLeaves) {
    auto& w = MakeWalker(Vec3(0, 0, 0), Vec3(100, 0, 0), 0.1f);  // 2 units per step
    auto& zone = Box("zone", Vec3(3, 0, 0), Vec3(0.1f, 4, 4));
    zone.GetComponent<Collider>()->SetTrigger(true);
    // The steps end at x = 2, 4 and 6. The zone spans 2.95 to 3.05 and the radius is 0.1, so no
    // step ends in an overlap and only the path between 2 and 4 can reveal it.
    PhysicsStep(3);
    EXPECT_GT(X(w), 5.0f);
    ASSERT_EQ(walkerLog->Lines(), (std::vector<std::string>{"TriggerEnter:zone", "TriggerExit:zone"}));
    // Enter and exit must not share a frame, even though the crossing took a single step.
    EXPECT_LT(walkerLog->heard[0].frame, walkerLog->heard[1].frame);
}

TEST_F(KinematicTest, TeleportsInAndOutOfTriggersAndOnlyBodiesTrigger) {
    auto& body = Sphere("body", Vec3(0, 0, 0), 0.5f);
    Kinematic(body);
    auto& bodyLog = Listen(body);
    auto& crate = Sphere("crate", Vec3(0, 0, 10), 0.5f);  // no body
    auto& zone = Box("zone", Vec3(10, 0, 0), Vec3(2, 2, 2));
    zone.GetComponent<Collider>()->SetTrigger(true);
    auto& zoneLog = Listen(zone);
    // One step with everything apart first, so that the events below can only come from the
    // teleports.
    PhysicsStep();
    body.GetTransform().SetPosition(Vec3(10, 0, 0));
    crate.GetTransform().SetPosition(Vec3(10.5f, 0, 0));
    // Three steps inside the zone still give one enter. The crate lies in the zone too, but
    // neither it nor the zone has a body, so that pair stays silent.
    PhysicsStep(3);
    EXPECT_EQ(bodyLog.Lines(), (std::vector<std::string>{"TriggerEnter:zone"}));
    EXPECT_EQ(zoneLog.Lines(), (std::vector<std::string>{"TriggerEnter:body"}));
    body.GetTransform().SetPosition(Vec3(0, 0, 0));
    PhysicsStep();
    EXPECT_EQ(bodyLog.Lines(), (std::vector<std::string>{"TriggerEnter:zone", "TriggerExit:zone"}));
}

TEST_F(KinematicTest, ChildCollidersMoveWithTheBodyAndItsObjectHearsThem) {
    auto& hero = Make("hero", Vec3(0, 0, 0));
    Kinematic(hero);
    auto& heroLog = Listen(hero);
    auto& feet = engine.CreateObject("feet", &hero.GetTransform());
    feet.GetTransform().SetLocalPosition(Vec3(0, -0.5f, 0));
    // The hero has no collider of its own. This one on the child belongs to the hero's body, which
    // is what the sweep has to move.
    feet.AddComponent<engine::SphereCollider>(0.4f);
    auto& feetLog = Listen(feet);
    MakeWall(Vec3(3, 0, 0));
    auto* rb = hero.GetComponent<engine::Rigidbody>();
    for (int i = 0; i < 30; ++i) {
        rb->MovePosition(rb->Position() + Vec3(0.2f, 0, 0));
        PhysicsStep();
    }
    // The pushes add up to 6 units, but the wall's face is at 2.5 and the feet have radius 0.4.
    // They are offset only in y, so the hero's x is the feet's x.
    EXPECT_NEAR(X(hero), 2.5f - 0.4f, 5e-3f);
    EXPECT_EQ(heroLog.Lines(), (std::vector<std::string>{"CollisionEnter:wall"}));
    EXPECT_EQ(feetLog.Lines(), (std::vector<std::string>{"CollisionEnter:wall"}));
    // The wall is told about the object that holds the collider, not the one that holds the body.
    EXPECT_EQ(wallLog->Lines(), (std::vector<std::string>{"CollisionEnter:feet"}));
    EXPECT_EQ(feet.GetComponent<Collider>()->AttachedRigidbody(), rb);
}

TEST_F(KinematicTest, ADynamicBodyStopsAKinematicOneAndBothHearIt) {
    auto& w = MakeWalker(Vec3(0, 0, 0), Vec3(3, 0, 0));
    auto& crate = Box("crate", Vec3(3, 0, 0), Vec3(1, 1, 1));
    auto& crateBody = Dynamic(crate);
    auto& crateLog = Listen(crate);
    Frames(60);
    // The crate's face is at 2.5, less the radius of 0.5. Staying at 2.0 means that the crate was
    // not pushed along either.
    EXPECT_NEAR(X(w), 2.0f, 5e-3f);
    EXPECT_EQ(walkerLog->Lines(), (std::vector<std::string>{"CollisionEnter:crate"}));
    EXPECT_EQ(crateLog.Lines(), (std::vector<std::string>{"CollisionEnter:walker"}));
    EXPECT_EQ(walkerLog->heard[0].collision.rigidbody, &crateBody);
}

TEST_F(KinematicTest, ABladeSwitchedOnWhileOverlappingTouchesOnceAndNeverItsHolder) {
    auto& hero = Capsule("hero", Vec3(0, 0, 0), 0.5f, 2.0f);
    Kinematic(hero);
    auto& blade = engine.CreateObject("blade", &hero.GetTransform());
    blade.GetTransform().SetLocalPosition(Vec3(0.9f, 0, 0));
    // The blade spans x 0.5 to 1.3 and the enemy 1.1 to 2.1, so they overlap from the start
    // without anything moving. The blade's inner end also meets the hero's surface at 0.5, yet the
    // hero must not appear in its log.
    auto& edge = blade.AddComponent<engine::BoxCollider>(Vec3(0.8f, 0.1f, 0.1f));
    edge.SetTrigger(true);
    edge.SetEnabled(false);
    auto& bladeLog = Listen(blade);
    auto& enemy = Capsule("enemy", Vec3(1.6f, 0, 0), 0.5f, 2.0f);
    Kinematic(enemy);
    auto& enemyLog = Listen(enemy);
    PhysicsStep(3);
    EXPECT_TRUE(enemyLog.heard.empty());
    edge.SetEnabled(true);
    PhysicsStep(3);
    EXPECT_EQ(bladeLog.Lines(), (std::vector<std::string>{"TriggerEnter:enemy"}));
    EXPECT_EQ(enemyLog.Lines(), (std::vector<std::string>{"TriggerEnter:blade"}));
    // Switching off sends no exit, and switching on again counts as a new touch. That gives two
    // enters and no exit, so each swing can hit once.
    edge.SetEnabled(false);
    PhysicsStep();
    edge.SetEnabled(true);
    PhysicsStep();
    EXPECT_EQ(enemyLog.Count("TriggerEnter"), 2);
    EXPECT_EQ(enemyLog.Count("TriggerExit"), 0);
}

}  // namespace
}  // namespace physicstest
