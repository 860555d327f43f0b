// Under a parallel view, flat things (the ground above all) are drawn by a cheaper
// program: the ground's light passed once, the picture's mip level worked out once
// per draw. It must draw the same pixels as the general program, magnified or shrunk,
// shadowed or lit, at every quality level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>

#include "OffscreenStart.h"
#include "backend/sdl/PngFile.h"
#include "backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextureLibrary.h"

using engine::Color;
using engine::PrimitiveMesh;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr int W = 320;
constexpr int H = 180;
constexpr int CHECKER = 64;

struct View {
    const char* name;
    int quality;
    float orthographicSize;  // 16 texels a unit: about 0.2 texels a pixel per unit of size
    bool shrunk;             // drawn from a smaller level, where the checker averages out
};

void PrintTo(const View& v, std::ostream* os) {
    *os << v.name;
}

// One-texel cells: every smaller level is an even grey, so the level drawn shows.
engine::TextureImage Checker() {
    engine::TextureImage image;
    image.width = image.height = CHECKER;
    image.rgba.resize(static_cast<size_t>(CHECKER * CHECKER * 4));
    for (int y = 0; y < CHECKER; ++y) {
        for (int x = 0; x < CHECKER; ++x) {
            uint8_t* p = &image.rgba[static_cast<size_t>((y * CHECKER + x) * 4)];
            const bool light = (x + y) % 2 == 0;
            p[0] = light ? 230 : 40;
            p[1] = light ? 220 : 90;
            p[2] = light ? 200 : 30;
            p[3] = 255;
        }
    }
    return image;
}

class FlatSurface : public ::testing::TestWithParam<View> {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(sdl_test::StartOffscreen(backend, engine, W, H, error)) << error;
        engine.GetApplication().SetQualityLevel(GetParam().quality);
        engine::TextureLibrary::Of(engine)->Register("checker", Checker());
        auto& settings = engine.CreateObject("settings").AddComponent<engine::RenderSettings>();
        settings.ambientSkyColor = settings.ambientGroundColor = Color(0.3f, 0.3f, 0.3f, 1.0f);
        auto& camObj = engine.CreateObject("camera");
        camObj.GetTransform().SetRotation(engine::Euler({60.0f, 0.0f, 0.0f}));
        camObj.GetTransform().SetPosition(camObj.GetTransform().Forward() * -60.0f);
        camera = &camObj.AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = GetParam().orthographicSize;
        camera->farClipPlane = 200.0f;
        auto& sunObj = engine.CreateObject("sun");
        sunObj.GetTransform().SetRotation(engine::Euler({40.0f, -60.0f, 0.0f}));
        sunObj.AddComponent<engine::Light>(engine::LightType::DIRECTIONAL, Color(1.0f), 1.0f).shadowStrength = 0.8f;

        // 200 units across, the picture 50 times: 16 texels a unit.
        auto ground = engine::Material::Create(Color(1.0f));
        ground->texture = "checker";
        ground->textureScale = Vec2(50.0f);
        auto& plane = engine.CreateObject("ground");
        plane.GetTransform().SetLocalScale(Vec3(20.0f, 1.0f, 20.0f));
        plane.AddComponent<engine::MeshRenderer>(PrimitiveMesh::PLANE, ground).castShadows = false;
        // A tinted disc lying on the ground, the same picture at a finer scale.
        auto spot = engine::Material::Create(Color(0.9f, 0.6f, 0.6f, 1.0f));
        spot->texture = "checker";
        spot->textureScale = Vec2(3.0f);
        auto& disc = engine.CreateObject("disc");
        disc.GetTransform().SetPosition(Vec3(-1.5f, 0.01f, 0.5f));
        disc.GetTransform().SetLocalScale(Vec3(2.0f, 1.0f, 2.0f));
        disc.AddComponent<engine::MeshRenderer>(PrimitiveMesh::DISC, spot).castShadows = false;
        // Casters whose shadows fall on both.
        for (Vec3 at : {Vec3(0.5f, 0.5f, 0.0f), Vec3(-2.0f, 0.3f, 1.5f)}) {
            auto& box = engine.CreateObject("box");
            box.GetTransform().SetPosition(at);
            box.AddComponent<engine::MeshRenderer>(PrimitiveMesh::BOX, engine::Material::Create(Color(0.6f)));
        }
    }

    engine::PngImage Picture(bool shortcuts) {
        backend.SetFlatShortcuts(shortcuts);
        for (int i = 0; i < 2; ++i)
            backend.RunFrame();
        engine::PngImage img;
        EXPECT_TRUE(backend.ReadPixels(img));
        return img;
    }

    engine::Engine engine{engine::EngineConfig{1, W, H}};
    engine::SdlBackend backend;
    engine::Camera* camera = nullptr;
};

TEST_P(FlatSurface, TheCheaperProgramDrawsTheSamePixels) {
    const engine::PngImage general = Picture(false);
    const engine::PngImage flat = Picture(true);
    ASSERT_EQ(general.rgba.size(), flat.rgba.size());
    int differing = 0;
    int largest = 0;
    for (size_t i = 0; i < general.rgba.size(); ++i) {
        const int d = std::abs(static_cast<int>(general.rgba[i]) - static_cast<int>(flat.rgba[i]));
        largest = std::max(largest, d);
        if (d > 2) ++differing;
    }
    EXPECT_EQ(differing, 0) << "largest difference " << largest;

    // The scene shows what a wrong level would change: a shrunk checker is an even
    // grey, a magnified one keeps its cells. Open ground at the lower right.
    int spread = 0;
    const size_t row = static_cast<size_t>(H * 3 / 4) * W;
    for (size_t x = W * 3 / 4; x < W * 3 / 4 + 16; ++x) {
        const int a = general.rgba[(row + x) * 4 + 1];
        const int b = general.rgba[(row + x + 1) * 4 + 1];
        spread = std::max(spread, std::abs(a - b));
    }
    if (GetParam().shrunk) {
        EXPECT_LT(spread, 12) << "the shrunk checker is not drawn from a smaller level";
    } else {
        EXPECT_GT(spread, 20) << "the magnified checker lost its cells";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Views, FlatSurface,
    ::testing::Values(View{"MagnifiedLow", 0, 2.0f, false}, View{"MagnifiedMedium", 1, 2.0f, false},
                      View{"MagnifiedHigh", 2, 2.0f, false}, View{"ShrunkOnceMedium", 1, 12.0f, true},
                      View{"ShrunkOnceHigh", 2, 12.0f, true}, View{"ShrunkTwiceMedium", 1, 24.0f, true},
                      View{"ShrunkTwiceHigh", 2, 24.0f, true}),
    [](const ::testing::TestParamInfo<View>& info) { return std::string(info.param.name); });

}  // namespace
