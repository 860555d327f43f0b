/*
 * Checks that the battle camera shows the same amount of ground on any screen shape, looks down at
 * a fixed angle and returns to rest after a shake. Rig builds an engine with the given screen size
 * and a chain of three objects: CameraControl at the root, CameraShake below it and the camera
 * innermost.
 */
#include <gtest/gtest.h>

#include "battle/CameraControl.h"
#include "battle/CameraShake.h"
#include "engine/core/Engine.h"

using engine::Vec2;

namespace {
struct Rig {
    engine::Engine engine;
    Game::CameraControl* control = nullptr;
    Game::CameraShake* shake = nullptr;
    engine::Camera* cam = nullptr;
    Rig(int w, int h) : engine(engine::EngineConfig{1, w, h}) {
        engine::Engine::ConstructionScope scope(engine);
        engine::Object& root = engine.CreateObject("Camera Control");
        engine::Object& shaker = engine.CreateObject("Camera Shake", &root.GetTransform());
        shaker.GetTransform().SetLocalPosition({0, 0, -40});
        engine::Object& camObject = engine.CreateObject("Main Camera", &shaker.GetTransform());
        cam = &camObject.AddComponent<engine::Camera>();
        cam->orthographic = true;
        control = &root.AddComponent<Game::CameraControl>();
        shake = &shaker.AddComponent<Game::CameraShake>();
    }
};
}  // namespace

TEST(BattleCamera, SameGroundAreaOnEveryScreenShape) {
    struct Case {
        int w, h;
        float size, width, depth;
    } cases[] = {
        {1920, 1080, 6.19f, 22.0f, 14.3f},
        {1080, 1920, 11.0f, 12.375f, 25.403f},
        {1280, 720, 6.19f, 22.0f, 14.3f},
        {768, 1024, 9.526f, 14.289f, 22.0f},
    };
    for (const auto& c : cases) {
        Rig rig(c.w, c.h);
        rig.control->SetCameraOrthographicSize();
        EXPECT_NEAR(rig.cam->orthographicSize, c.size, 0.01f) << c.w << "x" << c.h;
        Vec2 d = rig.control->GetAreaDimension();
        EXPECT_NEAR(d.x, c.width, 0.05f);
        EXPECT_NEAR(d.y, c.depth, 0.05f);
        EXPECT_NEAR(d.x * d.y, 314.3671f, 0.01f);
        EXPECT_NEAR(rig.control->GetObstacleAreaDimension().y - d.y, 4.0f / 6.0f, 1e-4f);
    }
}

TEST(BattleCamera, PitchedSixtyDegreesDown) {
    Rig rig(1920, 1080);
    engine::Vec3 f = rig.control->GetTransform().Forward();
    EXPECT_NEAR(std::asin(-f.y) * engine::RAD2DEG, 60.0f, 1e-3f);
    // The arcsine is the same for a camera facing backwards, so the sign of z settles the
    // direction.
    EXPECT_GT(f.z, 0.0f);
}

TEST(BattleCamera, ASecondShakeRestartsTheFirst) {
    Rig rig(1920, 1080);
    rig.engine.Tick(1.0f / 60.0f);
    rig.shake->CreateShake(0.2f, 0.1f, true);
    for (int i = 0; i < 3; ++i) rig.engine.Tick(1.0f / 60.0f);  // 0.05 s
    rig.shake->CreateShake(0.2f, 0.1f, true);
    for (int i = 0; i < 4; ++i) rig.engine.Tick(1.0f / 60.0f);
    // Seven frames, about 0.117 s, have passed since the first shake, which alone would have ended
    // at 0.1 s.
    EXPECT_TRUE(rig.shake->IsShaking()) << "the restart runs its full 0.1 s";
    EXPECT_LE(glm::length(rig.cam->GetTransform().LocalPosition()), 0.2f + 1e-6f);
    for (int i = 0; i < 4; ++i) rig.engine.Tick(1.0f / 60.0f);
    EXPECT_FALSE(rig.shake->IsShaking());
    EXPECT_EQ(rig.cam->GetTransform().LocalPosition(), engine::Vec3(0.0f));
}
