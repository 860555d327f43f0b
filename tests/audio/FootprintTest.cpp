/*
 * Follows footprints from the foot that leaves them, through their fade, and back into the pool. A
 * FootprintControl makes a mark on request, after a step's length of walking, or when it leaves a
 * ground trigger; the pool supplies the object, start colour and fade time. Used marks stay
 * children of the pool and are only deactivated, which is how the tests tell shown marks from
 * waiting ones. Ages are counted in frames of 1/60 s, and a mark already ages in the frame that
 * makes it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "AudioFixture.h"
#include "audio/Footprint.h"
#include "audio/FootprintControl.h"
#include "audio/FootprintPool.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"

using engine::Color;
using engine::Vec3;
using Game::Footprint;
using Game::FootprintControl;
using Game::FootprintPool;

namespace {

const Color FRESH{0.2f, 0.3f, 0.4f, 0.8f};

void ExpectColor(const Color& actual, const Color& expected, const char* what) {
    for (int c = 0; c < 4; ++c)
        EXPECT_NEAR(actual[c], expected[c], 1e-4f) << what << " channel " << c;
}

class FootprintTest : public audio_test::EngineTest {
protected:
    // The battle's pool, on soft ground unless told otherwise.
    FootprintPool& MakePool(bool isSoftGround = true) {
        // The pool's values are set before the next tick, so feet and marks find them in place.
        pool = &engine.CreateObject("Footprint Pool").AddComponent<FootprintPool>();
        pool->colorSnow = FRESH;
        pool->hideTimeSnow = 1.0f;
        pool->IsFootprintEnable = isSoftGround;
        return *pool;
    }
    FootprintControl& MakeFoot(const Vec3& at, float yawDegrees = 0.0f) {
        engine::Object& o = engine.CreateObject("Foot");
        o.GetTransform().SetPositionAndRotation(at, engine::Euler(Vec3(0.0f, yawDegrees, 0.0f)));
        return o.AddComponent<FootprintControl>();
    }
    // Marks under the pool (shown or waiting).
    std::vector<Footprint*> Marks() const {
        // Needs a live pool: call MakePool first, and not after the pool's object has been
        // destroyed.
        std::vector<Footprint*> out;
        for (engine::Transform* t : pool->GetTransform().Children())
            out.push_back(t->GetGameObject().GetComponent<Footprint>());
        return out;
    }
    std::vector<Footprint*> Shown() const {
        std::vector<Footprint*> out;
        for (Footprint* f : Marks()) {
            if (f->GetGameObject().ActiveSelf()) out.push_back(f);
        }
        return out;
    }
    static const Color& ColourOf(const Footprint& f) { return f.spriteRenderer->color; }

    FootprintPool* pool = nullptr;
};

TEST_F(FootprintTest, AMarkFadesOverHideTimeAndThenGoesBackToThePool) {
    MakePool();
    FootprintControl& foot = MakeFoot(Vec3(1.0f, 0.0f, 2.0f), 90.0f);
    Tick();
    InFrame([&] { foot.CreateFootPrint(); });
    ASSERT_EQ(Shown().size(), 1u);
    Footprint& mark = *Shown().front();
    EXPECT_EQ(mark.GetTransform().Position(), Vec3(1.0f, 0.0f, 2.0f));
    // A yaw of 90 degrees turns forward from +z to +x.
    const Vec3 forward = mark.GetTransform().Forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f) << "faces the way the foot points";
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(mark.HideTime, 1.0f);
    ExpectColor(mark.ColorStart, FRESH, "start colour from the pool");

    // The factor scales all four channels, so the colour darkens as it turns transparent. With a
    // hide time of 60 frames, the first leaves 59/60.
    ExpectColor(ColourOf(mark), FRESH * (59.0f / 60.0f), "first frame");
    Tick(29);
    ExpectColor(ColourOf(mark), FRESH * 0.5f, "half-way");
    Tick(30);
    // This is the 60th frame: 1 + 29 + 30. The mark is invisible but still active, and goes back
    // to the pool one frame later.
    ExpectColor(ColourOf(mark), Color(0.0f), "transparent black at hideTime");
    EXPECT_TRUE(mark.GetGameObject().ActiveSelf());
    Tick();
    EXPECT_FALSE(mark.GetGameObject().ActiveSelf());
    EXPECT_EQ(pool->GetPool().CountInactive(), 1u);
}

TEST_F(FootprintTest, MarksAreReusedFromThePoolWithoutNewObjects) {
    MakePool();
    FootprintControl& foot = MakeFoot(Vec3(0.0f));
    Tick();
    // Two marks on the ground at once need two objects.
    InFrame([&] {
        foot.CreateFootPrint();
        foot.CreateFootPrint();
    });
    const std::vector<Footprint*> made = Marks();
    ASSERT_EQ(made.size(), 2u);
    // A mark needs 61 frames to fade and return, so 70 are enough for both.
    Tick(70);
    EXPECT_TRUE(Shown().empty());
    // Counted once both marks exist and wait in the pool, so any object made in the later rounds
    // would show up as a difference.
    const size_t objects = engine.ObjectCount();

    for (int round = 0; round < 3; ++round) {
        foot.GetTransform().SetPosition(Vec3(5.0f + static_cast<float>(round), 0.0f, -3.0f));
        InFrame([&] {
            foot.CreateFootPrint();
            foot.CreateFootPrint();
        });
        ASSERT_EQ(Shown().size(), 2u);
        for (Footprint* f : Shown()) {
            EXPECT_NE(std::find(made.begin(), made.end(), f), made.end()) << "a mark from the pool";
            EXPECT_EQ(f->GetTransform().Position(), foot.GetTransform().Position());
            // A reused mark must start its age and colour again, or it would appear already faded.
            ExpectColor(ColourOf(*f), FRESH * (59.0f / 60.0f), "fresh again");
        }
        Tick(70);
    }
    EXPECT_EQ(engine.ObjectCount(), objects);
    EXPECT_EQ(pool->GetPool().CountAll(), 2u);
}

TEST_F(FootprintTest, AFootRemovesItselfWhereTheGroundKeepsNoFootprints) {
    struct Case {
        const char* ground;
        bool hasPool;
        bool isSoftGround;
        bool keepsFoot;
    };
    for (const Case& c : {Case{"snow", true, true, true}, Case{"grass", true, false, false},
                          Case{"no pool", false, false, false}}) {
        if (c.hasPool) MakePool(c.isSoftGround);
        FootprintControl& foot = MakeFoot(Vec3(0.0f));
        foot.stepLength = 0.5f;
        // The object is held by its own reference because the foot component may remove itself
        // during the loop, after which the foot reference must not be used.
        engine::Object& soldier = foot.GetGameObject();
        for (int f = 0; f < 30; ++f) {
            // Thirty frames of 0.1 cover 3 units, several steps of 0.5, so a foot that stays has
            // had time to leave marks.
            soldier.GetTransform().Translate(Vec3(0.1f, 0.0f, 0.0f));
            Tick();
        }
        EXPECT_EQ(soldier.GetComponent<FootprintControl>() != nullptr, c.keepsFoot) << c.ground;
        // Without a pool in this case, the member still points at one destroyed earlier, so Marks
        // must not be called.
        if (c.hasPool) {
            EXPECT_EQ(Marks().empty(), !c.keepsFoot) << c.ground;
            engine.Destroy(&pool->GetGameObject());
        }
        engine.Destroy(&soldier);
        Tick();
    }
}

TEST_F(FootprintTest, WalkingFeetLeaveAnAlternatingTrailWhoseOldMarksAreFainter) {
    MakePool();
    // The walk lasts just over one second, so with three seconds to fade no mark is gone when they
    // are counted.
    pool->hideTimeSnow = 3.0f;
    FootprintControl& left = MakeFoot(Vec3(0.0f, 0.0f, -0.1f), 90.0f);
    FootprintControl& right = MakeFoot(Vec3(0.0f, 0.0f, 0.1f), 90.0f);
    left.stepLength = 0.5f;
    right.stepLength = 0.5f;
    // Half a step of phase puts the right foot's marks at 0.25, 0.75 and so on, between the left
    // foot's at 0.5, 1.0 and so on.
    right.stepPhase = 0.5f;
    Tick();
    // A little over three metres at 3 m/s.
    for (int f = 0; f < 63; ++f) {
        left.GetTransform().Translate(Vec3(0.05f, 0.0f, 0.0f));
        right.GetTransform().Translate(Vec3(0.05f, 0.0f, 0.0f));
        Tick();
    }
    std::vector<Footprint*> marks = Shown();
    // 63 frames of 0.05 cover 3.15 units: six marks for each foot, the last at 3.0. The next would
    // be due at 3.25.
    ASSERT_EQ(marks.size(), 12u);
    std::sort(marks.begin(), marks.end(), [](Footprint* a, Footprint* b) {
        return a->GetTransform().Position().x < b->GetTransform().Position().x;
    });
    for (size_t i = 0; i < marks.size(); ++i) {
        const Vec3 p = marks[i]->GetTransform().Position();
        // A step is noticed only on a whole frame, so a mark may lie up to 0.05 past its ideal
        // place; the tolerance is slightly wider.
        EXPECT_NEAR(p.x, 0.25f * static_cast<float>(i + 1), 0.06f) << i;
        EXPECT_FLOAT_EQ(p.z, i % 2 == 0 ? 0.1f : -0.1f) << i << ": feet take turns";
        if (i > 0) {
            EXPECT_LT(ColourOf(*marks[i - 1]).w, ColourOf(*marks[i]).w) << i << ": older marks are fainter";
        }
    }
}

TEST_F(FootprintTest, AFootLiftingOutOfTheGroundsTriggerLeavesAMark) {
    engine.AddModule<engine::PhysicsWorld>(engine);
    MakePool();
    engine::Object& ground = engine.CreateObject("Ground Trigger");
    ground.AddComponent<engine::BoxCollider>(Vec3(20.0f, 0.2f, 20.0f)).SetTrigger(true);
    FootprintControl& foot = MakeFoot(Vec3(2.0f, 0.05f, 3.0f));
    foot.GetGameObject().AddComponent<engine::SphereCollider>(0.08f);
    foot.GetGameObject().AddComponent<engine::Rigidbody>().SetKinematic(true);
    Tick(5);
    EXPECT_TRUE(Shown().empty()) << "standing leaves nothing";
    // The foot's sphere now reaches down to 0.6 - 0.08 = 0.52, clear of the thin trigger box. The
    // forward move from z 3.0 to 3.5 shows that the mark goes where the foot is when it leaves,
    // not where it stood.
    foot.GetTransform().SetPosition(Vec3(2.0f, 0.6f, 3.5f));
    Tick(5);
    ASSERT_EQ(Shown().size(), 1u);
    const Vec3 p = Shown().front()->GetTransform().Position();
    EXPECT_FLOAT_EQ(p.x, 2.0f);
    EXPECT_FLOAT_EQ(p.z, 3.5f);
}

}  // namespace
