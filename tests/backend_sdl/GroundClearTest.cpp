// A frame starts from a clean screen whether or not the ground fills the view:
// nothing of the last frame stays where an object has left, and where no ground
// lies the camera's background shows.
#include <gtest/gtest.h>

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

using engine::Color;
using engine::PrimitiveMesh;
using engine::Vec3;

namespace {

// The picture's size in pixels, shared by the engine, the backend and the corner that the test
// reads.
constexpr int W = 320;
constexpr int H = 180;

// One case of the test. The two values belong together: backdrop has to be true exactly when the
// scaled plane is too small to reach the corner of the view.
struct Ground {
    const char* name;
    // 60 gives a plane 600 units wide, 0.3 one of 3 units.
    float scale;      // of the 10 x 10 plane
    bool backdrop;    // the background shows at the view's corner
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of Ground;
// failures then print the name and not raw bytes.
void PrintTo(const Ground& g, std::ostream* os) {
    *os << g.name;
}

class GroundClear : public ::testing::TestWithParam<Ground> {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(sdl_test::StartOffscreen(backend, engine, W, H, error)) << error;
        auto& camObj = engine.CreateObject("camera");
        camObj.GetTransform().SetRotation(engine::Euler({60.0f, 0.0f, 0.0f}));
        // Stepping back along its own forward direction makes the camera look straight at the
        // origin, so the rotation has to be set first.
        camObj.GetTransform().SetPosition(camObj.GetTransform().Forward() * -20.0f);
        camera = &camObj.AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 4.0f;
        // Blue background, green ground and red box each own one channel, so the test can tell
        // them apart by single bytes.
        camera->backgroundColor = Color(0.0f, 0.0f, 1.0f, 1.0f);
        auto& sun = engine.CreateObject("sun");
        sun.GetTransform().SetRotation(engine::Euler({50.0f, -30.0f, 0.0f}));
        sun.AddComponent<engine::Light>(engine::LightType::DIRECTIONAL, Color(1.0f), 1.0f);
        auto& ground = engine.CreateObject("ground");
        ground.GetTransform().SetLocalScale(Vec3(GetParam().scale, 1.0f, GetParam().scale));
        ground.AddComponent<engine::MeshRenderer>(PrimitiveMesh::PLANE, engine::Material::Create(Color(0.2f, 0.8f, 0.2f, 1.0f)))
            .castShadows = false;
        box = &engine.CreateObject("box");
        box->GetTransform().SetPosition(Vec3(0.0f, 0.5f, 0.0f));
        box->AddComponent<engine::MeshRenderer>(PrimitiveMesh::BOX, engine::Material::Create(Color(1.0f, 0.0f, 0.0f, 1.0f)));
    }

    engine::PngImage Picture() {
        engine::PngImage img;
        // Exactly one frame per picture: a second one could wipe away leftovers that the test is
        // meant to catch.
        backend.RunFrame();
        EXPECT_TRUE(backend.ReadPixels(img));
        return img;
    }
    // Returns a pointer into the image, which must outlive it. Coordinates count from the bottom
    // left and are not clamped, so they must lie inside.
    static const uint8_t* At(const engine::PngImage& img, int x, int y) {
        return &img.rgba[(static_cast<size_t>(img.height - 1 - y) * img.width + x) * 4];
    }

    // Declared before the backend, so it is destroyed after it and outlives the backend that draws
    // it.
    engine::Engine engine{engine::EngineConfig{1, W, H}};
    engine::SdlBackend backend;
    engine::Camera* camera = nullptr;
    engine::Object* box = nullptr;
};

TEST_P(GroundClear, NothingOfTheLastFrameStaysAndTheBackgroundShowsWhereNoGroundIs) {
    // The middle of the box's top. With the box gone, the slanted line of sight meets the ground
    // about 0.58 units further on (1 / tan 60°), still on the small plane, which reaches 1.5 from
    // the centre.
    Vec3 s = camera->WorldToScreenPoint(Vec3(0.0f, 1.0f, 0.0f));
    int x = static_cast<int>(std::lround(s.x));
    int y = static_cast<int>(std::lround(s.y));
    engine::PngImage before = Picture();
    ASSERT_GT(At(before, x, y)[0], 150) << "the red box is not where it stands";
    // Three units sideways takes a box one unit wide fully off the point being read.
    box->GetTransform().SetPosition(Vec3(3.0f, 0.5f, 0.0f));
    engine::PngImage after = Picture();
    const uint8_t* left = At(after, x, y);
    EXPECT_LT(left[0], 100) << "the box is still drawn where it was";
    EXPECT_GT(left[1], 100) << "the ground does not show where the box was";
    // The top left corner, since y counts upwards.
    const uint8_t* corner = At(after, 0, H - 1);
    if (GetParam().backdrop) {
        EXPECT_GT(corner[2], 200) << "no background beyond the ground";
        EXPECT_LT(corner[1], 50);
    } else {
        EXPECT_GT(corner[1], 100) << "the ground does not reach the corner";
    }
}

// The case names become part of the test names, where googletest allows letters, digits and
// underscores but no spaces.
INSTANTIATE_TEST_SUITE_P(Grounds, GroundClear,
                         ::testing::Values(Ground{"FillingTheView", 60.0f, false}, Ground{"SmallerThanTheView", 0.3f, true}),
                         [](const ::testing::TestParamInfo<Ground>& info) { return std::string(info.param.name); });

}  // namespace
