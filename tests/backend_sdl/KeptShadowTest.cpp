// The sun's map of still casters is kept between frames: whatever happens to a
// caster it holds (moved, destroyed, no longer casting), or to the view (window
// resized, quality changed), the next frame's shadows are where the casters are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <ostream>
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
using engine::Vec3;

namespace {

constexpr int W = 640;
constexpr int H = 360;
// Still casters settle after this many frames and go into the kept map.
constexpr int SETTLE_FRAMES = 40;

// Two points of the ground beside a box's foot, on the side away from the sun.
std::vector<Vec3> ShadeOf(const Vec3& box) {
    return {box + Vec3(-0.6f, -0.5f, 0.0f), box + Vec3(-1.0f, -0.5f, 0.0f)};
}

class KeptShadow : public ::testing::Test {
public:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(sdl_test::StartOffscreen(backend, engine, W, H, error)) << error;
        engine.GetApplication().SetQualityLevel(1);
        auto& settings = engine.CreateObject("settings").AddComponent<engine::RenderSettings>();
        settings.ambientSkyColor = settings.ambientGroundColor = Color(0.25f, 0.25f, 0.25f, 1.0f);
        auto& camObj = engine.CreateObject("camera");
        camObj.GetTransform().SetRotation(engine::Euler({60.0f, 0.0f, 0.0f}));
        camObj.GetTransform().SetPosition(camObj.GetTransform().Forward() * -20.0f);
        camera = &camObj.AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 4.0f;
        // Light travelling towards -x and down: shadows run off to the left.
        auto& sunObj = engine.CreateObject("sun");
        sunObj.GetTransform().SetRotation(engine::Euler({50.0f, -90.0f, 0.0f}));
        sunObj.AddComponent<engine::Light>(engine::LightType::DIRECTIONAL, Color(1.0f), 1.0f).shadowStrength = 1.0f;
        auto& ground = engine.CreateObject("ground");
        ground.GetTransform().SetLocalScale(Vec3(4.0f, 1.0f, 4.0f));
        ground.AddComponent<engine::MeshRenderer>(PrimitiveMesh::PLANE, engine::Material::Create(Color(0.8f)))
            .castShadows = false;
        box = &AddBox(BOX_AT);
        // Posts near the corners spread the casters over the view.
        for (Vec3 at : {Vec3(-5.0f, 0.2f, -2.5f), Vec3(5.0f, 0.2f, -2.5f), Vec3(-5.0f, 0.2f, 2.5f),
                        Vec3(5.0f, 0.2f, 2.5f)}) {
            AddBox(at).GetTransform().SetLocalScale(Vec3(0.3f, 0.4f, 0.3f));
        }
        for (int i = 0; i < SETTLE_FRAMES; ++i)
            backend.RunFrame();
    }

    engine::Object& AddBox(const Vec3& at) {
        auto& o = engine.CreateObject("box");
        o.GetTransform().SetPosition(at);
        o.AddComponent<engine::MeshRenderer>(PrimitiveMesh::BOX, engine::Material::Create(Color(0.6f)));
        return o;
    }

    // Runs a frame and reads the picture it drew.
    void Frame() {
        backend.RunFrame();
        ASSERT_TRUE(backend.ReadPixels(img));
    }
    float Luma(const Vec3& world) const {
        Vec3 s = camera->WorldToScreenPoint(world);
        int x = std::clamp(static_cast<int>(std::lround(s.x)), 0, img.width - 1);
        int y = std::clamp(static_cast<int>(std::lround(s.y)), 0, img.height - 1);
        const uint8_t* p = &img.rgba[(static_cast<size_t>(img.height - 1 - y) * img.width + x) * 4];
        return p[0] * 0.3f + p[1] * 0.6f + p[2] * 0.1f;
    }
    void ExpectShade(const std::vector<Vec3>& points, bool dark, const char* what) {
        const float lit = Luma(Vec3(2.5f, 0.0f, 1.5f));
        for (const Vec3& p : points) {
            float l = Luma(p);
            if (dark) {
                EXPECT_LT(l, lit * 0.5f) << what << ": no shadow at " << p.x << ", " << p.z;
            } else {
                EXPECT_GT(l, lit * 0.9f) << what << ": a shadow left behind at " << p.x << ", " << p.z;
            }
        }
    }

    static constexpr Vec3 BOX_AT{1.0f, 0.5f, 0.0f};
    engine::Engine engine{engine::EngineConfig{1, W, H}};
    engine::SdlBackend backend;
    engine::Camera* camera = nullptr;
    engine::Object* box = nullptr;
    engine::PngImage img;
};

TEST_F(KeptShadow, StillCastersComeFromTheKeptMapAndCastTheSameShadow) {
    Frame();
    EXPECT_GE(backend.LastRenderStats().shadowCastersKept, 5) << "the still boxes are drawn every frame";
    ExpectShade(ShadeOf(BOX_AT), true, "kept box");
}

// A change to a box the kept map holds, and where shadows must be in the next frame.
struct Change {
    const char* name;
    std::function<void(KeptShadow&)> apply;
    bool oldShade;  // the box's old shadow stays
    bool newShade;  // a shadow appears at ELSEWHERE
};

constexpr Vec3 ELSEWHERE{1.0f, 0.5f, -2.0f};

const Change CHANGES[] = {
    {"Moved", [](KeptShadow& t) { t.box->GetTransform().SetPosition(ELSEWHERE); }, false, true},
    {"Destroyed", [](KeptShadow& t) { t.engine.Destroy(t.box); }, false, false},
    {"CastsNoMore", [](KeptShadow& t) { t.box->GetComponent<engine::MeshRenderer>()->castShadows = false; }, false,
     false},
    {"SwitchedOff", [](KeptShadow& t) { t.box->SetActive(false); }, false, false},
    {"NewBoxBesideIt", [](KeptShadow& t) { t.AddBox(ELSEWHERE); }, true, true},
    {"GoneAndOneJustLikeItElsewhere",
     [](KeptShadow& t) {
         t.engine.Destroy(t.box);
         t.AddBox(ELSEWHERE);
     },
     false, true},
};

void PrintTo(const Change& c, std::ostream* os) {
    *os << c.name;
}

class KeptShadowChange : public KeptShadow, public ::testing::WithParamInterface<Change> {};

TEST_P(KeptShadowChange, ShadowsFollowTheirCastersInTheNextFrame) {
    const Change& c = GetParam();
    c.apply(*this);
    // Destroys land at the end of the frame they are asked in.
    backend.RunFrame();
    Frame();
    ExpectShade(ShadeOf(BOX_AT), c.oldShade, c.name);
    if (c.newShade) ExpectShade(ShadeOf(ELSEWHERE), true, c.name);
}

INSTANTIATE_TEST_SUITE_P(Changes, KeptShadowChange, ::testing::ValuesIn(CHANGES),
                         [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

TEST_F(KeptShadow, WhatTheCameraCannotSeeNeitherGrowsNorRemakesTheMap) {
    Frame();
    const int size = backend.LastRenderStats().shadowMapSize;
    // The view is 14 x 8 units, the sun 50 degrees up: the map spans about that, not
    // the camera's whole depth.
    EXPECT_GT(size, 0);
    EXPECT_LE(size, 768);
    // A fallen soldier sinking away under the ground, and something high up far off
    // screen, come and go while the still casters stay in the kept map.
    auto& sinking = AddBox(Vec3(-1.0f, -0.6f, 1.0f));
    auto& far = AddBox(Vec3(300.0f, 40.0f, 300.0f));
    int made = 0;
    for (int i = 0; i < 60; ++i) {
        sinking.GetTransform().SetPosition(Vec3(-1.0f, -0.6f - 0.5f * static_cast<float>(i), 1.0f));
        far.GetTransform().SetPosition(Vec3(300.0f, 40.0f + static_cast<float>(i), 300.0f));
        backend.RunFrame();
        made += backend.LastRenderStats().shadowMapsKept;
        EXPECT_EQ(backend.LastRenderStats().shadowMapSize, size) << "frame " << i;
    }
    EXPECT_EQ(made, 0);
    Frame();
    ExpectShade(ShadeOf(BOX_AT), true, "kept box");
}

TEST_F(KeptShadow, AMoverLeavesTheKeptShadowsAsTheyWere) {
    // Far off screen a box draws nothing, yet it moves every frame from the start:
    // it never joins the kept map.
    const Vec3 away(300.0f, 40.0f, 300.0f);
    auto& mover = AddBox(away);
    backend.RunFrame();
    Frame();
    const engine::PngImage before = img;
    // Across the kept box and its shadow and back, then off screen again: after
    // that not one pixel may differ.
    int made = 0;
    int restored = 0;
    for (int i = 0; i <= 40; ++i) {
        const float x = -3.0f + 0.2f * static_cast<float>(i);
        mover.GetTransform().SetPosition(Vec3(x, 0.5f, 0.3f * std::sin(static_cast<float>(i))));
        mover.GetTransform().SetRotation(engine::Euler({0.0f, 9.0f * static_cast<float>(i), 0.0f}));
        backend.RunFrame();
        made += backend.LastRenderStats().shadowMapsKept;
        restored = std::max(restored, backend.LastRenderStats().shadowTexelsRestored);
    }
    mover.GetTransform().SetPosition(away + Vec3(1.0f, 0.0f, 0.0f));
    backend.RunFrame();
    Frame();
    EXPECT_EQ(made, 0) << "the kept map was made again: nothing was restored by patches";
    const int side = backend.LastRenderStats().shadowMapSize;
    EXPECT_GT(restored, 0);
    EXPECT_LT(restored, side * side / 4) << "a box's patches are a small part of the map";
    ASSERT_EQ(img.rgba.size(), before.rgba.size());
    int differing = 0;
    for (size_t i = 0; i < img.rgba.size(); ++i)
        differing += img.rgba[i] != before.rgba[i] ? 1 : 0;
    EXPECT_EQ(differing, 0) << "the mover's shadow was left in the map";
    ExpectShade(ShadeOf(BOX_AT), true, "kept box");
}

TEST_F(KeptShadow, ShadowsStayAtTheirCastersWhenTheViewChanges) {
    engine.GetApplication().SetQualityLevel(0);
    Frame();
    ExpectShade(ShadeOf(BOX_AT), true, "lower quality");
    engine.GetApplication().SetQualityLevel(2);
    Frame();
    ExpectShade(ShadeOf(BOX_AT), true, "higher quality");
    backend.SetWindowSize(960, 360);
    for (int i = 0; i < 3; ++i)
        backend.RunFrame();
    Frame();
    ASSERT_EQ(img.width, 960);
    ExpectShade(ShadeOf(BOX_AT), true, "wider window");
    ExpectShade({Vec3(2.5f, 0.0f, -1.0f), Vec3(-3.0f, 0.0f, 1.0f)}, false, "wider window");
}

}  // namespace
