// The training battle drawn by the desktop backend, offscreen, at the steps a
// player stops at: the welcome, the first lesson with its hand, the first line of
// targets, the weapon change, the grenade knots and the end. Each picture shows
// the green ground with its crate walls, and a message card that stands out from
// it. KARVELON_LOOKS_DIR=DIR keeps every picture taken.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "backend/sdl/PngFile.h"
#include "backend/sdl/SdlBackend.h"
#include "data/DataTestSupport.h"
#include "engine/core/Log.h"
#include "foundation/Constants.h"
#include "hero/HeroHooks.h"
#include "scenes/TrainingScene.h"
#include "support/TrainingRun.h"

// The software GL driver's threads make the leak checker's stop-the-world crash
// at exit; the same game code runs leak-checked in the windowless suites.
extern "C" int __lsan_is_turned_off() { return 1; }

namespace {

using Point = test_support::TrainingRun::Point;

struct Size {
    int width;
    int height;
};

class TrainingLooks : public data_test::DataTest, public ::testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        if (!engine::SdlBackend::DisplayAvailable()) {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
        }
        engine::Log::SetStderrLevel(engine::LogLevel::ERROR);
        Start();
        engine::BackendConfig config;
        config.width = GetParam().width;
        config.height = GetParam().height;
        config.offscreen = true;
        config.fixedFrameSeconds = 1.0f / 60.0f;
        std::string error;
        backend_ = std::make_unique<engine::SdlBackend>();
        ASSERT_TRUE(backend_->Start(E(), config, error)) << error;
        // The lesson is played undrawn; only the pictures are drawn.
        backend_->SetDrawing(false);
        Scenes::RegisterTrainingScene(E());
        E().RegisterScene(Constants::SceneIndex::GAME, "Stand-in", [](engine::Scene&) {});
    }
    // The backend goes before the engine it draws.
    void TearDown() override {
        backend_.reset();
        HeroControl::HeroHooks::Reset();
        Stop();
    }
    engine::Engine& E() { return run_->Engine(); }

    // Draws a frame; the picture's spread of brightness (0 for a blank one).
    float Shot(const std::string& name) {
        backend_->SetDrawing(true);
        backend_->RunFrame();
        engine::PngImage img;
        EXPECT_TRUE(backend_->ReadPixels(img));
        backend_->SetDrawing(false);
        if (const char* dir = std::getenv("KARVELON_LOOKS_DIR"); dir != nullptr && *dir != '\0') {
            std::filesystem::create_directories(dir);
            std::string error;
            const std::string file = std::string(dir) + "/training_" + name + "_" + std::to_string(img.width) + "x" +
                                     std::to_string(img.height) + ".png";
            EXPECT_TRUE(engine::WritePng(file, img, error)) << error;
        }
        float lo = 1.0f, hi = 0.0f;
        for (size_t i = 0; i + 3 < img.rgba.size(); i += 4 * 97) {
            const float l = (0.3f * img.rgba[i] + 0.6f * img.rgba[i + 1] + 0.1f * img.rgba[i + 2]) / 255.0f;
            lo = std::min(lo, l);
            hi = std::max(hi, l);
        }
        return hi - lo;
    }

    std::unique_ptr<engine::SdlBackend> backend_;
};

TEST_P(TrainingLooks, EveryStepIsDrawn) {
    E().LoadScene(Constants::SceneIndex::TUTORIAL);
    test_support::TrainingRun run(E());
    ASSERT_TRUE(run.WaitForScene());
    struct Step {
        Point point;
        int settle;
        const char* name;
    };
    const Step steps[] = {
        {Point::WELCOME, 60, "1_welcome"},       {Point::MOVE_LESSON, 20, "2_move"},
        {Point::SHOT_LESSON, 30, "3_shoot"},     {Point::AT_DESTINATION_1, 10, "4_multitouch"},
        {Point::TWO_FINGERS, 10, "5_two_fingers"}, {Point::AT_DESTINATION_2, 60, "6_change_weapon"},
        {Point::GRENADE, 30, "7_grenade"},       {Point::COMPLETE, 30, "8_complete"},
    };
    for (const Step& s : steps) {
        ASSERT_TRUE(run.PlayTo(s.point)) << s.name;
        run.Hands().Frames(s.settle);
        EXPECT_GT(Shot(s.name), 0.3f) << s.name << " looks blank";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TrainingLooks, ::testing::Values(Size{1280, 720}, Size{540, 960}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
