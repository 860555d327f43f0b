/*
 * Steps an animator through running, holding a gun, throwing and dying, and checks where the hands
 * and feet end up. Each limb's rotation is turned into the position of its far end, so the checks
 * read as directions: z forward, y up, x to the right. Parameters and weights are set before
 * Advance, and the engine itself is never ticked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Animator.h"
#include "engine/render/LimbMotion.h"

using engine::Animator;
using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::LimbMotion;
using engine::LimbRole;
using engine::Vec3;

namespace {
constexpr float FRAME = 1.0f / 60.0f;
// Degrees; a limb swung this far has its tip at z = sin 30 = 0.5.
constexpr float SWING = 30.0f;

std::shared_ptr<AnimatorController> Graph() {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("IsRun", AnimatorParameterType::BOOL)
        .AddParameter("RunMultipler", AnimatorParameterType::FLOAT, 1.0f)
        .AddParameter("IsGrenadeThrow", AnimatorParameterType::TRIGGER)
        .AddParameter("IsDeath", AnimatorParameterType::BOOL);
    auto& base = c->AddLayer("Base", 1.0f);
    base.AddState("Idle", 1.0f, true);
    base.AddState("Run", 0.8f, true);
    base.AddState("Grenade Throw", 0.6f, false);
    base.AddTransition("Idle", "Run").When("IsRun");
    base.AddAnyStateTransition("Grenade Throw").When("IsGrenadeThrow");
    auto& gun = c->AddLayer("Machine Gun", 0.0f);
    gun.AddState("Hold", 1.0f, true);
    gun.AddState("Machine Gun Shot", 0.3f, false);
    c->AddLayer("Death", 0.0f).AddState("Alive", 1.0f, true);
    return c;
}

// Where the far end of a limb hanging one unit down from its pivot ends up.
Vec3 Tip(const Animator& a, LimbRole role) {
    // The result keeps length 1, so its parts are the sine and cosine of the limb's angle.
    return LimbMotion::Rotation(a, role, SWING) * Vec3(0.0f, -1.0f, 0.0f);
}

struct Limbs : ::testing::Test {
    engine::Engine engine;
    Animator* anim = nullptr;
    void SetUp() override { anim = &engine.CreateObject("soldier").AddComponent<Animator>(Graph()); }
};

TEST_F(Limbs, StandStillThenStrideWithLegsInTurnAndArmsAgainstThem) {
    for (LimbRole r : {LimbRole::LEG_LEFT, LimbRole::LEG_RIGHT, LimbRole::ARM_LEFT, LimbRole::ARM_RIGHT})
        EXPECT_NEAR(Tip(*anim, r).z, 0.0f, 1e-6f) << "standing, every limb hangs straight";

    anim->SetBool("IsRun", true);
    float widest = 0.0f;
    bool bothWays = false;
    // 40 frames are 0.667 s, five sixths of the 0.8 s run, enough to see a foot at both ends of
    // its swing.
    for (int i = 0; i < 40; ++i) {
        anim->Advance(FRAME);
        float left = Tip(*anim, LimbRole::LEG_LEFT).z;
        float right = Tip(*anim, LimbRole::LEG_RIGHT).z;
        EXPECT_NEAR(left, -right, 1e-5f) << "one foot forward, the other back";
        // Each arm goes against the leg on its side.
        if (std::abs(left) > 0.1f) {
            // Near the crossing both tips are almost 0 and the sign of their product says nothing,
            // hence the threshold.
            EXPECT_LT(Tip(*anim, LimbRole::ARM_LEFT).z * left, 0.0f);
        }
        widest = std::max(widest, std::abs(left));
        bothWays = bothWays || left < -0.3f;
    }
    // Frames may step over the exact peak, so the tolerance is generous.
    EXPECT_NEAR(widest, std::sin(SWING * engine::DEG2RAD), 0.05f) << "a full step reaches the swing";
    EXPECT_TRUE(bothWays);
}

TEST_F(Limbs, AHeldGunRaisesTheArmsAndAThrowWindsTheRightArmBackThenOver) {
    anim->SetLayerWeight(1, 1.0f);
    anim->Advance(FRAME);
    for (LimbRole r : {LimbRole::ARM_LEFT, LimbRole::ARM_RIGHT}) {
        Vec3 hand = Tip(*anim, r);
        EXPECT_GT(hand.z, 0.8f) << "the hands come forward to the gun";
        // With a tip of length 1, y above -0.5 means the arm is raised more than 60 degrees from
        // hanging.
        EXPECT_GT(hand.y, -0.5f);
    }
    EXPECT_NEAR(Tip(*anim, LimbRole::LEG_LEFT).z, 0.0f, 1e-6f) << "holding a gun moves no leg";

    // The gun layer is dropped again, or it would hold up the left arm that is expected to hang.
    anim->SetLayerWeight(1, 0.0f);
    anim->SetTrigger("IsGrenadeThrow");
    anim->Advance(FRAME);
    ASSERT_EQ(anim->CurrentStateName(0), "Grenade Throw");
    // Steps are given as parts of the 0.6 s throw: about 0.33 now and 0.72 after the next, both
    // before its end.
    anim->Advance(0.6f * 0.33f);
    EXPECT_LT(Tip(*anim, LimbRole::ARM_RIGHT).z, -0.5f) << "wound back behind the shoulder";
    EXPECT_NEAR(Tip(*anim, LimbRole::ARM_LEFT).z, 0.0f, 1e-6f) << "the other hand stays down";
    anim->Advance(0.6f * 0.39f);
    EXPECT_GT(Tip(*anim, LimbRole::ARM_RIGHT).y, 0.0f) << "over the top";
}

TEST_F(Limbs, AtDeathTheArmsFlyUpAndTheLegsPart) {
    anim->SetBool("IsDeath", true);
    anim->Advance(1.0f);
    // Above 0 means the hands are higher than the shoulders.
    EXPECT_GT(Tip(*anim, LimbRole::ARM_LEFT).y, 0.0f);
    EXPECT_GT(Tip(*anim, LimbRole::ARM_RIGHT).y, 0.0f);
    float left = Tip(*anim, LimbRole::LEG_LEFT).x;
    float right = Tip(*anim, LimbRole::LEG_RIGHT).x;
    // The feet part sideways, the left towards -x and the right towards +x.
    EXPECT_LT(left, -0.1f);
    EXPECT_GT(right, 0.1f);
}

}  // namespace
