// Bullet pairs objects by the boxes its broadphase holds. Colliders that are not
// dynamic bodies keep the box the last sync gave them from one step to the next,
// so a collider moved between steps (by hand, or a kinematic body's move) must
// be paired where it is now and never where it was.
#include "PhysicsFixture.h"

namespace physicstest {
namespace {

enum class Mover { STATIC_BY_HAND, KINEMATIC_BY_HAND, KINEMATIC_MOVE };

struct Shift {
    const char* name;
    Mover mover;
    int stepsBefore;  // physics steps before the move
    float fromX;
    float toX;
    bool lands;  // the falling body ends on the box
};

const Shift SHIFTS[] = {
    {"StaticMovedUnderBeforeAnyStep", Mover::STATIC_BY_HAND, 0, -6.0f, 0.0f, true},
    {"StaticMovedUnderWhileFalling", Mover::STATIC_BY_HAND, 5, -6.0f, 0.0f, true},
    {"StaticMovedAwayWhileFalling", Mover::STATIC_BY_HAND, 5, 0.0f, 6.0f, false},
    {"KinematicPlacedUnderWhileFalling", Mover::KINEMATIC_BY_HAND, 5, -6.0f, 0.0f, true},
    {"KinematicPlacedAwayWhileFalling", Mover::KINEMATIC_BY_HAND, 5, 0.0f, 6.0f, false},
    {"KinematicMovedUnderWhileFalling", Mover::KINEMATIC_MOVE, 5, -3.0f, 0.0f, true},
};

class BroadphaseTest : public PhysicsTest, public ::testing::WithParamInterface<Shift> {};
INSTANTIATE_TEST_SUITE_P(Moves, BroadphaseTest, ::testing::ValuesIn(SHIFTS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(BroadphaseTest, AFallingBodyMeetsTheBoxWhereItIsNow) {
    const Shift& s = GetParam();
    // Other statics around, so the box is one of several in Bullet's tree.
    for (int i = 0; i < 6; ++i)
        Box("rock" + std::to_string(i), Vec3(-15.0f + 6.0f * i, 0, 12), Vec3(1, 1, 1));
    auto& box = Box("box", Vec3(s.fromX, 0, 0), Vec3(2, 1, 2));
    engine::Rigidbody* platform = s.mover == Mover::STATIC_BY_HAND ? nullptr : &Kinematic(box);
    auto& boxLog = Listen(box);
    auto& falling = Sphere("falling", Vec3(0, 4, 0), 0.2f);
    auto& rb = Dynamic(falling);
    rb.constantForce = Vec3(0, -34.0f, 0);
    auto& fallingLog = Listen(falling);

    PhysicsStep(s.stepsBefore);
    if (s.mover == Mover::KINEMATIC_MOVE) {
        platform->MovePosition(Vec3(s.toX, 0, 0));
    } else {
        box.GetTransform().SetPosition(Vec3(s.toX, 0, 0));
    }
    PhysicsStep(60);

    if (s.lands) {
        EXPECT_EQ(fallingLog.Lines(), (std::vector<std::string>{"CollisionEnter:box"}));
        EXPECT_EQ(boxLog.Lines(), (std::vector<std::string>{"CollisionEnter:falling"}));
        EXPECT_NEAR(falling.GetTransform().Position().y, 0.7f, 0.02f) << "resting on the top face";
    } else {
        EXPECT_TRUE(fallingLog.heard.empty());
        EXPECT_TRUE(boxLog.heard.empty());
        EXPECT_LT(falling.GetTransform().Position().y, -1.0f) << "fell past where the box was";
    }
    EXPECT_NEAR(box.GetTransform().Position().x, s.toX, 1e-4f);
}

}  // namespace
}  // namespace physicstest
