// The desktop backend tells the engine the display's density, and the
// interface's drag threshold follows it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/ui/UISystem.h"
#include "menu/MobileDragTreshold.h"

namespace {

struct DpiCase {
    float given;       // 0: ask the display
    float dpi;         // what the engine is told
    float threshold;   // the drag threshold then, from 10 pixels
};

class DisplayDpi : public ::testing::TestWithParam<DpiCase> {};

TEST_P(DisplayDpi, TheDensityReachesTheEngineAndScalesTheDragThreshold) {
    const DpiCase c = GetParam();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Engine engine;
    engine::SdlBackend backend;
    engine::BackendConfig config;
    config.width = 320;
    config.height = 240;
    // Offscreen there is no display to ask: the baseline stands in.
    config.offscreen = true;
    config.fixedFrameSeconds = 1.0f / 60.0f;
    config.screenDpi = c.given;
    std::string error;
    ASSERT_TRUE(backend.Start(engine, config, error)) << error;
    EXPECT_EQ(engine.GetApplication().screenDpi, c.dpi);
    Menu::MobileDragTreshold::Apply(engine);
    EXPECT_EQ(engine::UISystem::Of(engine)->dragThresholdPixels, c.threshold);
}

INSTANTIATE_TEST_SUITE_P(Densities, DisplayDpi,
                         ::testing::Values(DpiCase{0.0f, 160.0f, 10.0f}, DpiCase{96.0f, 96.0f, 10.0f},
                                           DpiCase{240.0f, 240.0f, 15.0f}, DpiCase{320.0f, 320.0f, 20.0f},
                                           DpiCase{480.0f, 480.0f, 30.0f}),
                         [](const auto& info) { return "Given" + std::to_string(static_cast<int>(info.param.given)); });

}  // namespace
