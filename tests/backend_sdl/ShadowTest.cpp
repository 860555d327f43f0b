// Sun shadows as the battle needs them: lit ground free of speckles, a shadow
// that starts right at the foot of what casts it, and edges that fade over a few
// pixels instead of stepping from texel to texel, at every quality level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "OffscreenStart.h"
#include "backend/sdl/PngFile.h"
#include "backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

using engine::Color;
using engine::PrimitiveMesh;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr int W = 800;
constexpr int H = 450;

class ShadowScene : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(sdl_test::StartOffscreen(backend, engine, W, H, error)) << error;
        engine.GetApplication().SetQualityLevel(GetParam());

        auto& settings = engine.CreateObject("settings").AddComponent<engine::RenderSettings>();
        settings.ambientSkyColor = settings.ambientGroundColor = Color(0.25f, 0.25f, 0.25f, 1.0f);
        auto& camObj = engine.CreateObject("camera");
        camObj.GetTransform().SetRotation(engine::Euler({60.0f, 0.0f, 0.0f}));
        camObj.GetTransform().SetPosition(camObj.GetTransform().Forward() * -20.0f);
        camera = &camObj.AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 4.0f;
        // Light travelling towards -x and down: the box's shadow runs off to the left
        // with its side edges along x.
        auto& sunObj = engine.CreateObject("sun");
        sunObj.GetTransform().SetRotation(engine::Euler({50.0f, -90.0f, 0.0f}));
        sun = &sunObj.AddComponent<engine::Light>(engine::LightType::DIRECTIONAL, Color(1.0f), 1.0f);
        sun->shadowStrength = 1.0f;
        auto& ground = engine.CreateObject("ground");
        ground.GetTransform().SetLocalScale(Vec3(4.0f, 1.0f, 4.0f));
        ground.AddComponent<engine::MeshRenderer>(PrimitiveMesh::PLANE, engine::Material::Create(Color(0.8f)))
            .castShadows = false;
        auto& box = engine.CreateObject("box");
        box.GetTransform().SetPosition(Vec3(1.0f, 0.5f, 0.0f));
        box.AddComponent<engine::MeshRenderer>(PrimitiveMesh::BOX, engine::Material::Create(Color(0.6f)));
        // Posts near the corners of the view spread the casters over a battle-sized map.
        for (Vec3 at : {Vec3(-6.0f, 0.2f, -3.5f), Vec3(6.0f, 0.2f, -3.5f), Vec3(-6.0f, 0.2f, 3.5f),
                        Vec3(6.0f, 0.2f, 3.5f)}) {
            auto& post = engine.CreateObject("post");
            post.GetTransform().SetPosition(at);
            post.GetTransform().SetLocalScale(Vec3(0.3f, 0.4f, 0.3f));
            post.AddComponent<engine::MeshRenderer>(PrimitiveMesh::BOX,
                                                    engine::Material::Create(Color(0.6f)));
        }
        for (int i = 0; i < 3; ++i)
            backend.RunFrame();
        ASSERT_TRUE(backend.ReadPixels(img));
    }

    float Luma(const Vec3& world) const {
        Vec3 s = camera->WorldToScreenPoint(world);
        return Luma(static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y)));
    }
    float Luma(int x, int y) const {
        x = std::clamp(x, 0, img.width - 1);
        y = std::clamp(y, 0, img.height - 1);
        const uint8_t* p = &img.rgba[(static_cast<size_t>(img.height - 1 - y) * img.width + x) * 4];
        return p[0] * 0.3f + p[1] * 0.6f + p[2] * 0.1f;
    }
    // Screen pixels per world unit along z on the ground.
    float PixelsPerUnitZ() const {
        Vec3 a = camera->WorldToScreenPoint(Vec3(0.0f, 0.0f, 0.0f));
        Vec3 b = camera->WorldToScreenPoint(Vec3(0.0f, 0.0f, 1.0f));
        return glm::length(Vec2(b - a));
    }

    engine::Engine engine{engine::EngineConfig{1, W, H}};
    engine::SdlBackend backend;
    engine::Camera* camera = nullptr;
    engine::Light* sun = nullptr;
    engine::PngImage img;
};

TEST_P(ShadowScene, LitGroundIsEvenAndTheShadowStartsAtTheFoot) {
    // Open ground on the sunny side: no speckles of self-shadow, each point as bright
    // as its neighbours (the light itself may shift slowly across the ground).
    std::vector<float> lit;
    float speckle = 0.0f;
    for (float x = 2.0f; x <= 3.5f; x += 0.05f) {
        for (float z = -2.0f; z <= 2.0f; z += 0.05f) {
            float l = Luma(Vec3(x, 0.0f, z));
            float around = (Luma(Vec3(x - 0.05f, 0.0f, z)) + Luma(Vec3(x + 0.05f, 0.0f, z)) +
                            Luma(Vec3(x, 0.0f, z - 0.05f)) + Luma(Vec3(x, 0.0f, z + 0.05f))) *
                           0.25f;
            speckle = std::max(speckle, std::abs(l - around));
            lit.push_back(l);
        }
    }
    EXPECT_LE(speckle, 2.0f) << "speckled lit ground";
    auto lo = std::min_element(lit.begin(), lit.end());

    // Just beside the box's foot, on the side away from the sun: dark.
    float shade = Luma(Vec3(0.4f, 0.0f, 0.0f));
    EXPECT_LT(shade, *lo * 0.5f) << "the shadow floats away from its caster";
    // And further along the shadow too.
    EXPECT_LT(Luma(Vec3(-0.0f, 0.0f, 0.0f)), *lo * 0.5f);
}

TEST_P(ShadowScene, ShadowEdgesFadeOverAFewPixelsWithoutSteps) {
    const float lit = Luma(Vec3(0.0f, 0.0f, 1.5f));
    const float dark = Luma(Vec3(0.0f, 0.0f, 0.0f));
    ASSERT_GT(lit - dark, 60.0f);
    // Across the side edge of the shadow (z = 0.5), one screen pixel at a time.
    const float step = 1.0f / PixelsPerUnitZ();
    std::vector<float> widths;
    for (float x = -0.1f; x <= 0.3f; x += 0.05f) {
        int between = 0;
        float last = dark;
        bool monotonic = true;
        for (float z = 0.1f; z <= 0.9f; z += step) {
            float l = Luma(Vec3(x, 0.0f, z));
            if (l > dark + (lit - dark) * 0.1f && l < lit - (lit - dark) * 0.1f) ++between;
            if (l < last - 4.0f) monotonic = false;
            last = l;
        }
        EXPECT_TRUE(monotonic) << "the edge at x " << x << " brightens and darkens again";
        widths.push_back(static_cast<float>(between));
        if (std::getenv("KARVELON_SHADOW_DEBUG") != nullptr)
            std::printf("edge at x %.2f: %d px\n", x, between);
    }
    auto [narrow, wide] = std::minmax_element(widths.begin(), widths.end());
    // The lowest quality blends only the nearest texels: a narrower fade.
    EXPECT_GE(*narrow, GetParam() == 0 ? 1.0f : 2.0f) << "a hard, stepped edge";
    EXPECT_LE(*wide, 16.0f) << "a blurred smear";
    // A straight edge stays straight: the same width all along, not texel steps.
    EXPECT_LE(*wide - *narrow, 3.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Qualities, ShadowScene, ::testing::Values(0, 1, 2), [](const ::testing::TestParamInfo<int>& info) {
        return std::string(info.param == 0 ? "Low" : info.param == 1 ? "Medium" : "High");
    });

}  // namespace
