// The grid over static colliders must give Bullet's answers. On a battle-sized
// scene (60 boxes and 20 capsules over 40 x 80), random rays go through three
// paths: the fast path, every collider's own exact test, and Bullet alone.
//
// Bullet's ray caster stops once it is within 0.001 of a surface, so its
// distance may fall short by up to 0.001 / cos(incidence), and a ray that only
// grazes a shape (inside it by less than that) may be seen by one and not the
// other. Every difference between the fast path and Bullet must be such a case.
#include <algorithm>
#include <cmath>
#include <random>

#include "PhysicsFixture.h"

namespace physicstest {
namespace {

using engine::Collider;
using engine::RaycastHit;

// Slightly above Bullet's 0.001, to leave room for float rounding.
constexpr float BULLET_TOLERANCE = 1.1e-3f;

// Draws from mt19937 directly: the standard fixes its output for a given seed but leaves the
// method of std::uniform_real_distribution to each library.
struct Rng {
    std::mt19937 gen;
    explicit Rng(uint32_t seed) : gen(seed) {}
    float Uniform(float lo, float hi) {
        // Dropping the low 8 bits leaves 24, which a float holds exactly, and scaling by 1 / 2^24
        // gives a factor from 0 up to but not including 1. A draw of 0x80000000 gives 0.5, the
        // middle of the range.
        return lo + (hi - lo) * static_cast<float>(gen() >> 8) * (1.0f / 16777216.0f);
    }
    // n must be positive; the result runs from 0 to n - 1.
    int Below(int n) { return static_cast<int>(gen() % static_cast<uint32_t>(n)); }
};

// The test's own record of each shape, to measure how deep a point lies inside.
struct Placed {
    Collider* collider;
    // Selects which of the fields below hold data: half for a box, radius and the segment for a
    // capsule.
    bool box;
    Vec3 center;
    engine::Quat rotation;
    Vec3 half;          // box
    float radius;       // capsule
    Vec3 segA, segB;    // capsule

    // Positive inside, zero on the surface, negative outside. For a box it is the smallest
    // distance to a face: with half sizes of 1, the local point (0.2, 0, 0.9) has depth 0.1.
    // Outside a box, past an edge or corner, it understates the real distance.
    float Depth(const Vec3& p) const {
        if (box) {
            Vec3 local = glm::inverse(rotation) * (p - center);
            Vec3 d = half - glm::abs(local);
            return std::min({d.x, d.y, d.z});
        }
        Vec3 ab = segB - segA;
        // Clamping to the segment's ends gives the round caps. The 1e-12 avoids dividing by zero
        // when both ends coincide, which turns the capsule into a sphere.
        float s = std::clamp(glm::dot(p - segA, ab) / std::max(glm::dot(ab, ab), 1e-12f), 0.0f, 1.0f);
        return radius - glm::distance(p, segA + ab * s);
    }
};

// The parameter decides whether kinematic capsules join the static ones. SetUp records every shape
// with the same numbers it builds the collider from, and the depth checks rely on the two staying
// equal.
class FastPathTest : public PhysicsTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        Rng rng(20240611);
        for (int i = 0; i < 60; ++i) {
            Vec3 size(rng.Uniform(0.5f, 4.0f), rng.Uniform(0.5f, 3.0f), rng.Uniform(0.5f, 4.0f));
            // Half the height less up to 0.3, so an upright box has its bottom between y = -0.3
            // and 0.
            Vec3 at(rng.Uniform(-18, 18), size.y * 0.5f - rng.Uniform(0.0f, 0.3f), rng.Uniform(-38, 38));
            engine::Quat rot = engine::AngleAxis(rng.Uniform(0, 360), engine::VEC3_UP);
            // Every fourth box is tilted as well, so that not all of them stand upright.
            if (i % 4 == 0) rot = rot * engine::AngleAxis(rng.Uniform(-30, 30), engine::VEC3_RIGHT);
            auto& o = Box("box" + std::to_string(i), at, size, obstacle);
            o.GetTransform().SetRotation(rot);
            placed.push_back(Placed{o.GetComponent<Collider>(), true, at, rot, size * 0.5f, 0, {}, {}});
        }
        for (int i = 0; i < 20; ++i) {
            float radius = rng.Uniform(0.3f, 0.8f);
            float height = rng.Uniform(1.5f, 3.5f);
            int axis = rng.Below(3);
            Vec3 at(rng.Uniform(-18, 18), 1.0f, rng.Uniform(-38, 38));
            engine::Quat rot = engine::AngleAxis(rng.Uniform(0, 360), engine::VEC3_UP);
            auto& o = Capsule("capsule" + std::to_string(i), at, radius, height, axis, obstacle);
            o.GetTransform().SetRotation(rot);
            glm::mat3 m = glm::mat3_cast(rot);
            // Columns of the matrix are the capsule's own axes in world space. Height 3 and radius
            // 0.5 put the segment's ends 1.0 from the centre; height 1.5 with radius 0.8 would
            // give -0.05, which max turns into a plain sphere.
            Vec3 along = m[axis] * std::max(0.0f, height * 0.5f - radius);
            placed.push_back(Placed{o.GetComponent<Collider>(), false, at, rot, {}, radius, at - along, at + along});
        }
        if (GetParam()) {
            // Soldiers on kinematic bodies: the fast path asks Bullet about these.
            for (int i = 0; i < 10; ++i) {
                Vec3 at(rng.Uniform(-18, 18), 1.0f, rng.Uniform(-38, 38));
                auto& o = Capsule("soldier" + std::to_string(i), at, 0.4f, 2.0f, 1, enemy);
                Kinematic(o);
                // Half the height of 2.0 less the radius of 0.4.
                Vec3 along(0, 0.6f, 0);
                placed.push_back(Placed{o.GetComponent<Collider>(), false, at, engine::QUAT_IDENTITY, {}, 0.4f,
                                        at - along, at + along});
            }
        }
        PhysicsStep();
    }

    // With a positive margin, points just outside a shape count as inside too.
    bool Inside(const Vec3& p, float margin) const {
        return std::any_of(placed.begin(), placed.end(), [&](const Placed& s) { return s.Depth(p) > -margin; });
    }
    // Redraws until the point is clear of every shape by more than Bullet's tolerance, so no ray
    // starts inside or on a surface. It returns only because the shapes leave free room.
    Vec3 FreePoint(Rng& rng) const {
        for (;;) {
            Vec3 p(rng.Uniform(-20, 20), rng.Uniform(0.1f, 2.5f), rng.Uniform(-40, 40));
            if (!Inside(p, 2e-3f)) return p;
        }
    }
    // The collider must be one recorded in placed; the search result is used without a check for
    // the end.
    const Placed& Of(const Collider* c) const {
        return *std::find_if(placed.begin(), placed.end(), [c](const Placed& s) { return s.collider == c; });
    }
    // Samples 10 units of the ray from the given distance, every 0.0025. The longest chord in the
    // scene, a box diagonal of about 6.4, fits within that. A ray that stays further out than 1
    // yields -1.
    float Deepest(const Placed& s, const Vec3& o, const Vec3& d, float from) const {
        float deepest = -1.0f;
        for (int i = 0; i <= 4000; ++i) deepest = std::max(deepest, s.Depth(o + d * (from + 0.0025f * i)));
        return deepest;
    }
    float SurfaceGap(const Collider* c, const Vec3& p) const { return glm::distance(c->ClosestPoint(p), p); }

    // The nearest exact hit over every collider, one by one.
    bool BruteForce(const Vec3& o, const Vec3& d, float maxDistance, RaycastHit& best) const {
        bool found = false;
        for (const Placed& s : placed) {
            RaycastHit h;
            // The strict comparison keeps the earlier collider on a tie, so the world's own cast
            // may name another one at the same distance.
            if (s.collider->Raycast(o, d, h, maxDistance) && (!found || h.distance < best.distance)) {
                best = h;
                found = true;
            }
        }
        return found;
    }

    // Casts the same ray with the grid and with Bullet alone. Agreement on the collider ends the
    // check; otherwise each answer that the other side lacks must prove to be a graze. The fast
    // path is left switched on for later queries.
    void CompareWithBullet(const Vec3& o, const Vec3& d, float maxDistance) {
        RaycastHit fast;
        RaycastHit slow;
        world.useStaticFastPath = true;
        bool fastHit = world.Raycast(o, d, fast, maxDistance);
        world.useStaticFastPath = false;
        bool slowHit = world.Raycast(o, d, slow, maxDistance);
        world.useStaticFastPath = true;
        if (fastHit && slowHit && fast.collider == slow.collider) {
            EXPECT_LE(std::abs(Of(slow.collider).Depth(slow.point)), BULLET_TOLERANCE);
            // Measured along the surface normal, the two agree to Bullet's tolerance.
            EXPECT_LE(std::abs(fast.distance - slow.distance) * std::abs(glm::dot(fast.normal, d)), BULLET_TOLERANCE);
            return;
        }
        // Bullet saw something first that the fast path passed: a graze the exact test agrees with.
        if (slowHit && (!fastHit || slow.distance < fast.distance)) {
            EXPECT_LE(std::abs(Of(slow.collider).Depth(slow.point)), BULLET_TOLERANCE) << slow.gameObject->Name();
            RaycastHit exact;
            // If the exact test also hits this collider, it must not do so nearer than the fast
            // path's hit, give or take rounding.
            if (slow.collider->Raycast(o, d, exact, maxDistance) && fastHit) {
                EXPECT_GE(exact.distance, fast.distance - 2e-4f) << slow.gameObject->Name();
            }
            // Colliders without a body are the grid's own responsibility, so here an exact hit
            // that is nearer fails without any slack.
            if (slow.rigidbody == nullptr) {
                EXPECT_FALSE(slow.collider->Raycast(o, d, exact, maxDistance) && (!fastHit || exact.distance < fast.distance))
                    << "the fast path skipped " << slow.gameObject->Name();
            }
        }
        // The fast path hit something Bullet did not see: only a graze.
        if (fastHit && (!slowHit || slow.distance > fast.distance + BULLET_TOLERANCE)) {
            // A ray that goes deeper into the shape than this is no graze, and Bullet should have
            // reported it.
            EXPECT_LE(Deepest(Of(fast.collider), o, d, fast.distance), 1.5e-3f) << fast.gameObject->Name();
        }
    }

    // Members are initialised before SetUp runs, so both layers exist when the shapes are built.
    int obstacle = Layer("Obstacle", 8);
    int enemy = Layer("Enemy", 9);
    std::vector<Placed> placed;
};

INSTANTIATE_TEST_SUITE_P(Scenes, FastPathTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "WithSoldiers" : "StaticOnly"; });

TEST_P(FastPathTest, RaysGiveBulletsAnswers) {
    Rng rng(99);
    for (int i = 0; i < 1500; ++i) {
        Vec3 o = FreePoint(rng);
        // Every third ray takes a random direction over 100 units. The others end at a second free
        // point, which also tests the distance limit.
        if (i % 3 == 2) {
            Vec3 d = glm::normalize(Vec3(rng.Uniform(-1, 1), rng.Uniform(-1, 1), rng.Uniform(-1, 1)));
            CompareWithBullet(o, d, 100.0f);
        } else {
            Vec3 to = FreePoint(rng);
            CompareWithBullet(o, glm::normalize(to - o), glm::distance(o, to));
        }
        // Stops at the first bad ray and names it, instead of repeating similar failures for the
        // remaining ones.
        if (HasFailure()) {
            ADD_FAILURE() << "ray " << i;
            return;
        }
    }
}

// Without moving colliders the fast path is the exact tests, only quicker.
class StaticSceneTest : public FastPathTest {};
// Only false is used: with soldiers some answers come from Bullet, whose 0.001 tolerance would
// break the 1e-5 limits below.
INSTANTIATE_TEST_SUITE_P(Scenes, StaticSceneTest, ::testing::Values(false),
                         [](const auto&) { return "StaticOnly"; });

TEST_P(StaticSceneTest, RaysEqualTheExactTestOfEveryCollider) {
    Rng rng(7);
    for (int i = 0; i < 1500; ++i) {
        Vec3 o = FreePoint(rng);
        Vec3 to = FreePoint(rng);
        Vec3 d = glm::normalize(to - o);
        float reach = i % 2 == 0 ? glm::distance(o, to) : 100.0f;
        RaycastHit fast;
        RaycastHit brute;
        bool fastHit = world.Raycast(o, d, fast, reach);
        ASSERT_EQ(fastHit, BruteForce(o, d, reach, brute)) << "ray " << i;
        if (!fastHit) continue;
        EXPECT_NEAR(fast.distance, brute.distance, 1e-5f) << "ray " << i;
        // Another collider is accepted only where two surfaces meet the ray at practically the
        // same distance.
        if (fast.collider != brute.collider) {
            EXPECT_NEAR(fast.distance, brute.distance, 1e-6f) << "tie only";
        }
        ExpectNear(fast.point, brute.point, 1e-4f);
        ExpectNear(fast.normal, brute.normal, 1e-4f);

        // RaycastAll must report as many hits as there are colliders that the exact test hits,
        // sorted from near to far.
        auto all = world.RaycastAll(o, d, reach);
        std::vector<const Collider*> expected;
        for (const Placed& s : placed) {
            RaycastHit h;
            if (s.collider->Raycast(o, d, h, reach)) expected.push_back(s.collider);
        }
        ASSERT_EQ(all.size(), expected.size()) << "ray " << i;
        for (size_t k = 0; k < all.size(); ++k) {
            EXPECT_NE(std::find(expected.begin(), expected.end(), all[k].collider), expected.end());
            if (k > 0) {
                EXPECT_LE(all[k - 1].distance, all[k].distance);
            }
        }
    }
}

TEST_P(FastPathTest, SphereOverlapsAgreeWithExactDistancesAndWithBullet) {
    Rng rng(5);
    for (int i = 0; i < 800; ++i) {
        Vec3 c(rng.Uniform(-20, 20), rng.Uniform(0.0f, 2.0f), rng.Uniform(-40, 40));
        float r = rng.Uniform(0.1f, 2.0f);
        std::vector<const Collider*> expected;
        bool nearBoundary = false;
        for (const Placed& s : placed) {
            float gap = SurfaceGap(s.collider, c);
            // A sphere that ends within 0.002 of a surface could go either way. With r = 1, a gap
            // of 1.001 skips the sphere, while 1.01 is tested and must not overlap.
            if (std::abs(gap - r) < 2e-3f) nearBoundary = true;
            if (gap <= r) expected.push_back(s.collider);
        }
        if (nearBoundary) continue;
        for (bool fastPath : {true, false}) {
            world.useStaticFastPath = fastPath;
            auto found = world.OverlapSphere(c, r);
            std::vector<const Collider*> got(found.begin(), found.end());
            // The order of the results is not part of the check; sorting both lists by address
            // still exposes a missing or repeated collider.
            std::sort(got.begin(), got.end());
            std::vector<const Collider*> want = expected;
            std::sort(want.begin(), want.end());
            EXPECT_EQ(got, want) << "sphere " << i << (fastPath ? " fast" : " bullet");
            EXPECT_EQ(world.CheckSphere(c, r), !want.empty());
        }
        // The inner loop ends with the fast path off, so it is switched back on for the next
        // sphere.
        world.useStaticFastPath = true;
    }
}

// No physics step comes between the move and the casts, so both paths must notice the new position
// by themselves. The target lies far outside the area of the other shapes, so the ray can meet
// nothing else.
TEST_P(FastPathTest, MovedStaticColliderIsSeenByTheGrid) {
    Collider* c = placed[0].collider;
    c->GetTransform().SetPosition(Vec3(100, 1, 100));
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast(Vec3(95, 1, 100), Vec3(1, 0, 0), hit));
    EXPECT_EQ(hit.collider, c);
    world.useStaticFastPath = false;
    ASSERT_TRUE(world.Raycast(Vec3(95, 1, 100), Vec3(1, 0, 0), hit));
    EXPECT_EQ(hit.collider, c);
}

}  // namespace
}  // namespace physicstest
