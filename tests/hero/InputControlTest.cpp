/*
 * Checks how touches become shots, walking and stick movement. The tests script fingers on a fresh
 * HeroTestScene, run a fixed number of frames and compare ammunition, bullets, position and the
 * state of the controls. Swipe control comes first, with its tap limit, second finger, buttons and
 * pauses during a shot, followed by the fixed and dynamic joysticks. Frame counts carry meaning
 * throughout: at 60 frames a second a gun shot holds the hero for about 24 frames, 0.1 s to turn
 * and 0.3 s to wait.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "hero/HeroTestScene.h"

using namespace heroTest;

namespace {

// Rounds left, so a shot shows as a drop from 6 to 5.
int HandGunCount(HeroTestScene& s) { return s.weapons->Data(WeaponTypesHero::HAND_GUN).COUNT; }

// Down at `from`, one move by `offset`, up there.
void DragBy(HeroTestScene& s, int64_t frame, int finger, Vec2 from, Vec2 offset) {
    // The finger rests in its new place on frame + 2 and lifts on frame + 3, so the move and the
    // lift are handled in separate frames.
    s.Script().Down(frame, finger, from).Move(frame + 1, finger, from + offset).Up(frame + 3, finger, from + offset);
}

}  // namespace

TEST(InputControl, TapFiresAndDragOnlySteers) {
    struct Case {
        float pixels;
        bool fires;
    };
    // The lengths bracket the limit: 44.9 pixels is still a tap and 50 is already a drag. A new
    // scene for each keeps bullets and ammunition from carrying over.
    for (Case c : {Case{40.0f, true}, Case{44.9f, true}, Case{50.0f, false}, Case{120.0f, false}}) {
        SCOPED_TRACE(c.pixels);
        HeroTestScene s;
        s.Begin();
        const Vec2 start = s.Screen(Vec3(4, 0, 0));
        DragBy(s, s.Frame() + 1, 0, start, Vec2(0, c.pixels));
        // The drag takes 4 frames and the shot about 24, so 30 frames are enough for the shooting
        // state to end while the bullet is still in flight.
        s.Frames(30);
        EXPECT_EQ(HandGunCount(s), c.fires ? 5 : 6);
        EXPECT_EQ(s.Bullets().size(), c.fires ? 1u : 0u);
        EXPECT_FALSE(s.movement->isMove) << "a lifted drag stops the hero";
        EXPECT_FALSE(s.swipe->IsShooting) << "the shooting state ends after the shot";
    }
}

TEST(InputControl, DragWalksTowardsTheFingerAtTheHeroSpeed) {
    HeroTestScene s;
    s.Begin();
    const int64_t f = s.Frame() + 1;
    const Vec2 start = s.Screen(Vec3(0, 0, 0));
    s.Script().Down(f, 0, start).Move(f + 1, 0, s.Screen(Vec3(10, 0, 0)));
    s.Frames(2);
    EXPECT_TRUE(s.swipe->isMoving);
    EXPECT_TRUE(s.animator->GetBool("IsRun"));
    // Measured after the walk has begun, so the frames spent on the press and first move do not
    // count.
    const float x0 = s.HeroPosition().x;
    s.Frames(60);
    // 4 units per second whatever the distance to the finger.
    EXPECT_NEAR(s.HeroPosition().x - x0, 4.0f, 0.15f);
    EXPECT_NEAR(s.HeroPosition().z, 0.0f, 0.01f);
    EXPECT_NEAR(s.heroObject->GetTransform().Forward().x, 1.0f, 0.01f) << "the hero turned to its walk";
    s.Script().Up(s.Frame() + 1, 0, s.Screen(Vec3(10, 0, 0)));
    s.Frames(3);
    const Vec3 stopped = s.HeroPosition();
    s.Frames(30);
    // An exact comparison, so even a slight drift after the release fails.
    EXPECT_EQ(s.HeroPosition(), stopped);
    EXPECT_FALSE(s.animator->GetBool("IsRun"));
}

TEST(InputControl, ThirdFingerIsIgnored) {
    HeroTestScene s;
    s.Begin(WeaponTypesHero::MACHINE_GUN);
    const int64_t f = s.Frame() + 1;
    // Both fingers go down and stay down, which takes up the two tracked places.
    s.Script().Down(f, 0, s.Screen(Vec3(3, 0, 3))).Down(f, 1, s.Screen(Vec3(-3, 0, 3)));
    s.Script().Tap(f + 2, 2, s.Screen(Vec3(3, 0, -3)));
    s.Frames(30);
    // Still full: the third finger's tap was dropped, and fingers that are merely held do not
    // fire.
    EXPECT_EQ(s.weapons->Data(WeaponTypesHero::MACHINE_GUN).COUNT, 30);
    EXPECT_EQ(s.swipe->touchDatas[0].FINGER_ID, 0);
    EXPECT_EQ(s.swipe->touchDatas[1].FINGER_ID, 1);
    // The two tracked fingers still fire when they lift.
    s.Script().Up(s.Frame() + 1, 0, s.Screen(Vec3(3, 0, 3)));
    s.Frames(30);
    EXPECT_EQ(s.weapons->Data(WeaponTypesHero::MACHINE_GUN).COUNT, 29);
}

TEST(InputControl, TapWhileTheOtherFingerSteersFiresAndHoldsSteeringBriefly) {
    HeroTestScene s;
    s.Begin(WeaponTypesHero::MACHINE_GUN);
    int64_t f = s.Frame() + 1;
    // The first finger moves far enough to become the steering finger.
    s.Script().Down(f, 0, s.Screen(Vec3(0, 0, 0))).Move(f + 1, 0, s.Screen(Vec3(0, 0, 8)));
    s.Frames(5);
    ASSERT_TRUE(s.swipe->touchDatas[0].IS_MOVE);
    // This is the point under the finger, not the place the hero has reached.
    EXPECT_NEAR(s.movement->targetPos.z, 8.0f, 0.05f);

    // The second finger's drag is ignored while the first steers; its lift is a tap.
    f = s.Frame() + 1;
    // A move of 4 units would steer if this finger were alone.
    s.Script().Down(f, 1, s.Screen(Vec3(6, 0, 0))).Move(f + 1, 1, s.Screen(Vec3(6, 0, -4))).Up(f + 2, 1, s.Screen(Vec3(6, 0, -4)));
    s.Frames(3);
    // The lift has just been handled, and the hold of 0.125 s, or 7.5 frames, has begun.
    EXPECT_TRUE(s.swipe->isMultitouchShotWait);
    // Steering commands are dropped meanwhile.
    s.Script().Move(s.Frame() + 1, 0, s.Screen(Vec3(-8, 0, 0)));
    s.Frames(3);
    EXPECT_NEAR(s.movement->targetPos.z, 8.0f, 0.05f);
    // With the 3 frames before, 11 have passed since the lift, so the hold is over. The finger has
    // not moved again, yet its current place is taken up.
    s.Frames(8);
    EXPECT_FALSE(s.swipe->isMultitouchShotWait);
    EXPECT_NEAR(s.movement->targetPos.x, -8.0f, 0.05f) << "steering resumes after 0.125 s";
    EXPECT_EQ(s.weapons->Data(WeaponTypesHero::MACHINE_GUN).COUNT, 29);
}

TEST(InputControl, TouchesOverButtonsNeverSteerOrFire) {
    HeroTestScene s;
    {
        engine::Engine::ConstructionScope scope(s.engine);
        auto& canvas = s.engine.CreateObject("Canvas").AddComponent<engine::Canvas>();
        // Without scaling, the button's 200 by 200 size is in the same pixels that the script uses
        // for touches.
        canvas.scaleMode = engine::CanvasScaleMode::CONSTANT_PIXEL_SIZE;
        canvas.Root().AddChild<engine::Button>("Pause").Place({0, 0}, {0, 0}, {200, 200}, {0, 0}).raycastTarget = true;
    }
    s.Begin();
    int64_t f = s.Frame() + 1;
    s.Script().Tap(f, 0, {100, 100});
    // Starts on the button and ends outside it. The place where the finger went down decides, so
    // even this long drag must not steer.
    DragBy(s, f + 5, 1, {150, 150}, {0, 200});
    s.Frames(30);
    EXPECT_EQ(HandGunCount(s), 6);
    EXPECT_FALSE(s.movement->isMove);
    EXPECT_EQ(s.HeroPosition(), Vec3(0.0f));

    // While a finger rests on a button, the other finger's steering is not updated.
    f = s.Frame() + 1;
    s.Script().Down(f, 0, s.Screen(Vec3(0, 0, 0))).Move(f + 1, 0, s.Screen(Vec3(5, 0, 0)));
    s.Frames(4);
    ASSERT_TRUE(s.movement->isMove);
    // The button press and the steering move arrive in the same frame, and the move is already
    // ignored.
    s.Script().Down(s.Frame() + 1, 1, {100, 100});
    s.Script().Move(s.Frame() + 1, 0, s.Screen(Vec3(-5, 0, 0)));
    s.Frames(4);
    EXPECT_NEAR(s.movement->targetPos.x, 5.0f, 0.05f);

    // The steering finger lifts while the other rests on the button: the hero stops
    // all the same, and nothing fires.
    const int shotsBefore = HandGunCount(s);
    s.Script().Up(s.Frame() + 1, 0, s.Screen(Vec3(-5, 0, 0)));
    s.Frames(4);
    EXPECT_FALSE(s.movement->isMove);
    // Lifting from the button must not count as a tap on the battlefield either.
    s.Script().Up(s.Frame() + 1, 1, {100, 100});
    s.Frames(20);
    EXPECT_FALSE(s.movement->isMove);
    EXPECT_EQ(HandGunCount(s), shotsBefore);
}

TEST(InputControl, TapMissingThePlaneFiresAtTheOrigin) {
    HeroTestScene s;
    s.Begin();
    // Away from the origin, so that aiming at the origin gives a clear direction.
    s.heroObject->GetTransform().SetPosition(Vec3(6, 0, 0));
    // With the plane off, the touch ray finds nothing. The tap itself points to +z from the hero,
    // so a shot towards -x can come only from the fallback.
    s.plane->SetActive(false);
    s.Script().Tap(s.Frame() + 1, 0, s.Screen(Vec3(6, 0, 6)));
    // Long enough for the 0.1 s turn and the shot, and short enough to catch the bullet in flight.
    s.Frames(12);
    EXPECT_EQ(s.swipe->targetPos, Vec3(0.0f));
    ASSERT_EQ(s.Bullets().size(), 1u);
    const Vec3 v = engine::NormalizedOrZero(s.Bullets()[0]->velocity);
    EXPECT_NEAR(v.x, -1.0f, 0.05f) << "towards the origin";
    EXPECT_NEAR(s.heroObject->GetTransform().Forward().x, -1.0f, 0.01f);
}

TEST(InputControl, HandGunWaitsForItsBulletAndShotsBlockWalking) {
    HeroTestScene s;
    s.Begin();
    s.Script().Tap(s.Frame() + 1, 0, s.Screen(Vec3(0, 0, 8)));
    // Comes 29 frames after the first tap, when the shot's 24 frames are over, so it is the flying
    // bullet that blocks this one.
    s.Script().Tap(s.Frame() + 30, 0, s.Screen(Vec3(0, 0, 8)));
    s.Frames(60);
    EXPECT_EQ(HandGunCount(s), 5) << "a second tap while the bullet flies is ignored";
    EXPECT_FALSE(s.weapons->IsFireAvailable);

    // Walking pauses for the 0.3 s of a gun shot, then resumes with the finger still down.
    s.weapons->IsFireAvailable = true;
    int64_t f = s.Frame() + 1;
    s.Script().Down(f, 0, s.Screen(Vec3(0, 0, 0))).Move(f + 1, 0, s.Screen(Vec3(-10, 0, 0)));
    s.Frames(10);
    s.Script().Tap(s.Frame() + 1, 1, s.Screen(Vec3(0, 0, 8)));
    s.Frames(3);
    ASSERT_TRUE(s.swipe->IsShooting);
    const Vec3 before = s.HeroPosition();
    // These frames still fall within the 24 of the shot; the 10 that follow go past its end.
    s.Frames(20);
    EXPECT_TRUE(s.swipe->IsShooting);
    EXPECT_NEAR(glm::distance(s.HeroPosition(), before), 0.0f, 1e-4f);
    s.Frames(10);
    EXPECT_FALSE(s.swipe->IsShooting);
    // Two frames of walking are enough to pass 0.1.
    EXPECT_GT(glm::distance(s.HeroPosition(), before), 0.1f);
}

TEST(InputControl, KnifeBlocksWalkingLongerThanAGun) {
    for (auto [weapon, seconds] : {std::pair{WeaponTypesHero::KNIFE, 0.6f}, std::pair{WeaponTypesHero::MACHINE_GUN, 0.3f}}) {
        SCOPED_TRACE(static_cast<int>(weapon));
        HeroTestScene s;
        s.Begin(weapon);
        s.Script().Tap(s.Frame() + 1, 0, s.Screen(Vec3(0, 0, 5)));
        s.Frames(2);
        int frames = 0;
        // The limit of 120 frames keeps a shot that never ends from hanging the test. If no shot
        // starts at all, the count stays 0 and the check below fails.
        while (s.swipe->IsShooting && frames < 120) {
            s.Frames(1);
            ++frames;
        }
        // Turn (0.1 s) plus the shot's wait.
        EXPECT_NEAR(frames / 60.0f, 0.1f + seconds, 3.0f / 60.0f);
    }
}

TEST(InputControl, JoystickStickAndWalkDirection) {
    struct Case {
        Constants::ControlTypes type;
        Vec2 fingerOffset;
        Vec2 handleOffset;
        Vec2 direction;
    };
    // The knob travels 60 pixels at most. A push of 50 gives 50 / 60, or about 0.83, while a push
    // of 150 is cut to 60 and gives 1.
    const std::vector<Case> cases = {
        {Constants::ControlTypes::JOYSTICK_FIXED, {50, 0}, {50, 0}, {50.0f / 60.0f, 0}},
        {Constants::ControlTypes::JOYSTICK_FIXED, {0, 150}, {0, 60}, {0, 1}},
        {Constants::ControlTypes::JOYSTICK_DYNAMIC, {50, 0}, {50, 0}, {50.0f / 60.0f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        HeroTestScene s(c.type);
        s.Begin();
        // The control type must switch the swipe off, or one finger would be handled by both
        // controls.
        ASSERT_FALSE(s.swipe->Enabled());
        ASSERT_TRUE(s.joystick->Enabled());
        const Vec2 start(300, 200);
        s.Script().Down(s.Frame() + 1, 0, start).Move(s.Frame() + 2, 0, start + c.fingerOffset);
        s.Frames(3);
        EXPECT_TRUE(s.joystick->isJoystickVisible);
        // The stick appears under the finger, and in these cases its base stays there.
        EXPECT_EQ(s.joystick->joystickPosition, start);
        EXPECT_NEAR(s.joystick->handlePosition.x - start.x, c.handleOffset.x, 0.01f);
        EXPECT_NEAR(s.joystick->handlePosition.y - start.y, c.handleOffset.y, 0.01f);
        EXPECT_NEAR(s.joystick->joystickDirection.x, c.direction.x, 1e-4f);
        EXPECT_NEAR(s.joystick->joystickDirection.y, c.direction.y, 1e-4f);
        // Screen up is world forward, and the speed does not depend on the push.
        const Vec3 p0 = s.HeroPosition();
        s.Frames(30);
        Vec3 walked = s.HeroPosition() - p0;
        // Half a second at 4 units per second gives 2 units for the push of 0.83 as well as for
        // the full one.
        EXPECT_NEAR(glm::length(walked), 2.0f, 0.15f);
        EXPECT_NEAR(engine::NormalizedOrZero(walked).x, glm::normalize(c.direction).x, 0.02f);
        // The screen's y is compared with the world's z, because the camera looks down.
        EXPECT_NEAR(engine::NormalizedOrZero(walked).z, glm::normalize(c.direction).y, 0.02f);
    }
}

TEST(InputControl, DynamicStickFollowsAFingerPastItsRim) {
    HeroTestScene s(Constants::ControlTypes::JOYSTICK_DYNAMIC);
    s.Begin();
    const Vec2 start(300, 200);
    // Past the knob's 60 pixels, where the fixed stick would leave its base in place.
    s.Script().Down(s.Frame() + 1, 0, start).Move(s.Frame() + 2, 0, start + Vec2(90, 0));
    s.Frames(3);
    // 90 px on a 60 px knob: the base moves (1.5 - 1) x 90 px along.
    EXPECT_NEAR(s.joystick->joystickPosition.x, start.x + 45.0f, 0.01f);
    // The start of the touch moves along with the base, so later moves are measured from the new
    // centre at x = 345.
    EXPECT_NEAR(s.joystick->touchDatas[0].TOUCH_START_POS.x, start.x + 45.0f, 0.01f);
    s.Script().Up(s.Frame() + 1, 0, start + Vec2(90, 0));
    s.Frames(2);
    // Lifting the finger hides the stick and stops the hero within two frames.
    EXPECT_FALSE(s.joystick->isJoystickVisible);
    EXPECT_FALSE(s.movement->isMove);
}
