// Screen-sized interface layers (hit flashes, fades, vignettes) look as their
// pictures and colours say, however they are drawn: smooth ones over the same
// rectangle are laid over each other, clear ones leave the scene as it is, a
// picture with edges keeps its edges, and what comes after them stays on top.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "OffscreenStart.h"
#include "backend/sdl/PngFile.h"
#include "backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

constexpr int W = 480;
constexpr int H = 270;
constexpr int PICTURE = 64;
const Color BACKGROUND(0.5f, 0.5f, 0.5f, 1.0f);

// Clear in the middle, strong at the edges and corners, as the hit flash has it.
engine::TextureImage Vignette() {
    // The size is even, so the middle falls between texels and the picture is the same on all four
    // sides.
    const int size = 128;
    engine::TextureImage image = engine::TextureImage::Solid(size, size, Color(1.0f, 1.0f, 1.0f, 0.0f));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Maps texel centres to the range -1 to 1, so the first column is at 0.5 / 64 - 1,
            // about -0.992.
            float dx = (static_cast<float>(x) + 0.5f) / (size * 0.5f) - 1.0f;
            float dy = (static_cast<float>(y) + 0.5f) / (size * 0.5f) - 1.0f;
            // Clear out to about half the way to an edge, then rising. At the middle of an edge
            // the value is about (0.894 - 0.45) / 0.6 = 0.74, squared to 0.55. In the corners it
            // passes 1 and is clamped to full strength.
            float a = std::clamp((std::sqrt(0.8f * (dx * dx + dy * dy)) - 0.45f) / 0.6f, 0.0f, 1.0f);
            // Only alpha is written. The colour stays white, so the layer's own colour decides the
            // tint.
            image.rgba[(static_cast<size_t>(y) * size + x) * 4 + 3] = static_cast<uint8_t>(std::lround(a * a * 255));
        }
    }
    return image;
}

engine::TextureImage Checks() {
    engine::TextureImage image = engine::TextureImage::Solid(PICTURE, PICTURE, Color(1.0f));
    for (int y = 0; y < PICTURE; ++y) {
        for (int x = 0; x < PICTURE; ++x) {
            // Fields of 8 by 8 texels, black in the top left. Their hard borders are what a
            // renderer that treats layers as smooth would blur.
            if (((x / 8) + (y / 8)) % 2 == 0) {
                for (int c = 0; c < 3; ++c)
                    image.rgba[(static_cast<size_t>(y) * PICTURE + x) * 4 + c] = 0;
            }
        }
    }
    return image;
}

// The picture as the GPU samples it: bilinear, clamped, u right, v down.
Vec4 Sample(const engine::TextureImage& image, Vec2 uv) {
    auto texel = [&image](int x, int y) {
        x = std::clamp(x, 0, image.width - 1);
        y = std::clamp(y, 0, image.height - 1);
        const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
        return Vec4(p[0], p[1], p[2], p[3]) / 255.0f;
    };
    // Texel centres lie at half numbers, hence the shift: u = 0.5 over 64 texels gives 31.5, an
    // even mix of texels 31 and 32.
    float x = uv.x * image.width - 0.5f;
    float y = uv.y * image.height - 0.5f;
    // Floor, not a cast, because the position can be negative: at u = 0 it is -0.5, which gives
    // texel -1 and a weight of 0.5, and the clamp turns both neighbours into texel 0.
    int x0 = static_cast<int>(std::floor(x));
    int y0 = static_cast<int>(std::floor(y));
    float fx = x - x0;
    float fy = y - y0;
    return glm::mix(glm::mix(texel(x0, y0), texel(x0 + 1, y0), fx), glm::mix(texel(x0, y0 + 1), texel(x0 + 1, y0 + 1), fx),
                    fy);
}

struct Layer {
    const char* sprite;  // "" for a plain rectangle
    Color color;
};

// One stack of layers, listed from the bottom up. The name becomes part of the test's name, so it
// must be unique and hold only letters, digits and underscores.
struct Case {
    const char* name;
    std::vector<Layer> layers;
    int tolerance;  // levels of 8-bit colour
};

const Case CASES[] = {
    {"Vignette", {{"test/vignette", Color(0.95f, 0.05f, 0.0f, 0.7f)}}, 8},
    {"VignetteUnderAFade", {{"test/vignette", Color(0.95f, 0.05f, 0.0f, 0.7f)}, {"", Color(1.0f, 1.0f, 1.0f, 0.35f)}}, 8},
    {"FadeUnderAVignette", {{"", Color(0.1f, 0.1f, 0.9f, 0.5f)}, {"test/vignette", Color(0.0f, 1.0f, 0.0f, 0.8f)}}, 8},
    // Fading out after a hit: fainter layers may be drawn coarser, never further off.
    {"HalfFadedVignette", {{"test/vignette", Color(0.95f, 0.05f, 0.0f, 0.3f)}}, 6},
    {"FaintVignette", {{"test/vignette", Color(0.95f, 0.05f, 0.0f, 0.08f)}}, 4},
    {"FaintVignetteOverAFade", {{"", Color(0.1f, 0.1f, 0.9f, 0.5f)}, {"test/vignette", Color(1.0f, 1.0f, 1.0f, 0.1f)}}, 6},
    {"ClearFade", {{"", Color(1.0f, 1.0f, 1.0f, 0.0f)}}, 1},
    {"PictureWithEdges", {{"test/checks", Color(1.0f)}}, 8},
};

// GoogleTest finds this by its name and prints the case's name in messages instead of the raw
// bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class UiLayers : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(sdl_test::StartOffscreen(backend, engine, W, H, error)) << error;
        auto* library = engine::TextureLibrary::Of(engine);
        library->Register("test/vignette", Vignette());
        library->Register("test/checks", Checks());
        auto& camera = engine.CreateObject("camera").AddComponent<engine::Camera>();
        camera.backgroundColor = BACKGROUND;
    }

    // Works out on the CPU what the screen should show: starting from the background, each layer
    // is laid over the result so far by its alpha. White at 0.35 over grey 0.5 gives 0.35 + 0.5 *
    // 0.65 = 0.675, or 172 of 255.
    Vec4 Expected(Vec2 uv) const {
        auto* library = engine::TextureLibrary::Of(engine);
        Vec4 c(Vec3(BACKGROUND), 1.0f);
        for (const Layer& l : GetParam().layers) {
            Vec4 s = l.color;
            if (*l.sprite != '\0') s *= Sample(*library->Find(l.sprite), uv);
            c = Vec4(Vec3(s) * s.w + Vec3(c) * (1.0f - s.w), 1.0f);
        }
        return c;
    }

    engine::Engine engine{engine::EngineConfig{1, W, H}};
    engine::SdlBackend backend;
};

TEST_P(UiLayers, ScreenLayersLookAsTheirPicturesSayAndWhatFollowsStaysOnTop) {
    auto& ui = engine.CreateObject("hud").AddComponent<engine::Canvas>();
    ui.referenceResolution = Vec2(W, H);
    for (const Layer& l : GetParam().layers) {
        auto& image = ui.Root().AddChild<engine::Image>("layer", l.color);
        image.spriteId = l.sprite;
        image.Stretch();
    }
    // Added last so that it must be drawn last. It covers x from 10 to 50 and y from 10 to 40,
    // counted from the bottom left.
    auto& panel = ui.Root().AddChild<engine::Image>("panel", Color(0.0f, 0.0f, 0.0f, 1.0f));
    panel.Place({0.0f, 0.0f}, {10.0f, 10.0f}, {40.0f, 30.0f}, {0.0f, 0.0f});
    backend.RunFrame();
    engine::PngImage img;
    ASSERT_TRUE(backend.ReadPixels(img));
    // Counts rows from the top, unlike the panel's placement, so that y matches the downward v
    // used by Expected.
    auto pixel = [&img](int x, int y) {
        const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
        return Vec4(p[0], p[1], p[2], 255);
    };
    int worst = 0;
    for (int gy = 0; gy <= 16; ++gy) {
        for (int gx = 0; gx <= 16; ++gx) {
            // Seventeen steps reach both borders. The last one would be 480, one past the end, and
            // is held at 479.
            int x = std::min(W - 1, gx * W / 16);
            int y = std::min(H - 1, gy * H / 16);
            // Leaves out the panel with a margin of ten pixels, as the layers are hidden there.
            if (x < 60 && y > H - 50) continue;  // the panel
            // Takes the middle of the pixel, the point at which the GPU evaluates it.
            Vec2 uv((x + 0.5f) / W, (y + 0.5f) / H);
            Vec4 want = Expected(uv) * 255.0f;
            Vec4 got = pixel(x, y);
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, static_cast<int>(std::lround(std::abs(want[c] - got[c]))));
        }
    }
    EXPECT_LE(worst, GetParam().tolerance);
    // Drawn after the layers: on top of them.
    EXPECT_EQ(pixel(25, H - 25), Vec4(0, 0, 0, 255));
}

INSTANTIATE_TEST_SUITE_P(Layers, UiLayers, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
