/*
 * Checks two small visual effects by ticking the engine for a known time and comparing the result
 * with a value worked out by hand: a texture offset that follows game time, and a rotation that a
 * pause can stop. Each case creates its own object and destroys it afterwards, while the engine
 * and its clock run on from case to case.
 */
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "audio/MaterialTextureMovement.h"
#include "audio/RotateObject.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

using Constants::Directions;
using engine::Vec2;
using engine::Vec3;

namespace {

class EffectsTest : public audio_test::EngineTest {};

TEST_F(EffectsTest, ATextureScrollsWithGameTimeInItsDirection) {
    struct Case {
        Directions direction;
        Vec2 flow;
    };
    for (const Case& c : {Case{Directions::UP, {0.0f, -1.0f}}, Case{Directions::RIGHT, {-1.0f, 0.0f}},
                          Case{Directions::DOWN, {0.0f, 1.0f}}, Case{Directions::LEFT, {1.0f, 0.0f}}}) {
        engine::Object& o = engine.CreateObject("Water");
        auto shared = engine::Material::Create(engine::Color(1.0f), "Water");
        shared->texture = "white";
        auto& renderer = o.AddComponent<engine::MeshRenderer>(engine::PrimitiveMesh::PLANE, shared);
        auto& scroll = o.AddComponent<Game::MaterialTextureMovement>();
        scroll.direction = c.direction;
        scroll.SetScrollSpeed(0.25f);
        Tick(30);
        // The total game time is used, not the time since this object was made, so the offset must
        // follow the clock itself. Every 30 ticks add half a second, which moves the expected
        // offset by another 0.5 * 0.25 = 0.125.
        const float t = static_cast<float>(engine.GetTime().time);
        const Vec2 offset = renderer.GetMaterial().GetTextureOffset("_BaseMap");
        EXPECT_NEAR(offset.x, t * 0.25f * c.flow.x, 1e-5f) << static_cast<int>(c.direction);
        EXPECT_NEAR(offset.y, t * 0.25f * c.flow.y, 1e-5f) << static_cast<int>(c.direction);
        EXPECT_EQ(shared->textureOffset, Vec2(0.0f)) << "other users of the material stay still";
        engine.Destroy(&o);
    }
}

TEST_F(EffectsTest, AnObjectTurnsAboutItsOwnAxesUnlessPaused) {
    struct Case {
        bool isPause;
        bool isPauseIgnore;
        bool turns;
    };
    for (const Case& c : {Case{false, false, true}, Case{true, false, false}, Case{true, true, true}}) {
        engine::Object& o = engine.CreateObject("Dish");
        // Lying on its side: its own up axis is the world's -x.
        o.GetTransform().SetRotation(engine::Euler(Vec3(0.0f, 0.0f, 90.0f)));
        auto& rotate = o.AddComponent<Game::RotateObject>();
        rotate.speedX = 0.0f;
        rotate.speedY = 90.0f;
        rotate.speedZ = 0.0f;
        rotate.IsPause = c.isPause;
        rotate.isPauseIgnore = c.isPauseIgnore;
        Tick(60);  // one second: a quarter turn
        const Vec3 forward = o.GetTransform().Forward();
        // A quarter turn about world -x carries forward from +z to +y. Turning about the world's
        // up axis would give +x instead, so the check tells own axes from world axes.
        const Vec3 expected = c.turns ? Vec3(0.0f, 1.0f, 0.0f) : Vec3(0.0f, 0.0f, 1.0f);
        EXPECT_NEAR(forward.x, expected.x, 1e-3f) << c.isPause << c.isPauseIgnore;
        EXPECT_NEAR(forward.y, expected.y, 1e-3f) << c.isPause << c.isPauseIgnore;
        EXPECT_NEAR(forward.z, expected.z, 1e-3f) << c.isPause << c.isPauseIgnore;
        engine.Destroy(&o);
    }
}

}  // namespace
