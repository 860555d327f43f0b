// The flag selection as the desktop backend draws it, offscreen, on a wide and a
// tall screen: the chosen cell lit in its warm colour with the others dark, and
// the confirmation's big flag over the grid. KARVELON_LOOKS_DIR=DIR keeps the pictures.
// (The binary shares MenuLooksTest.cpp, which turns leak checks off for the GL driver.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "OffscreenStart.h"
#include "backend/sdl/PngFile.h"
#include "data/CountriesDataControl.h"
#include "data/DataTestSupport.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "menu/PanelFlagSelection.h"
#include "scenes/FlagSelectionScene.h"
#include "support/EntryRun.h"


namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
    int Distance(const Rgb& o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
};

class EntryLooks : public data_test::DataTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    engine::Engine& Engine() { return run_->Engine(); }
    void TearDown() override {
        player_.reset();
        backend_.reset();
        Stop();
    }
    engine::PngImage Shot(const std::string& name) {
        backend_->RunFrame();
        engine::PngImage img;
        EXPECT_TRUE(backend_->ReadPixels(img));
        if (const char* dir = std::getenv("KARVELON_LOOKS_DIR"); dir != nullptr && *dir != '\0') {
            std::filesystem::create_directories(dir);
            std::string error;
            const auto [w, h] = GetParam();
            const std::string file =
                std::string(dir) + "/entry_" + name + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
            EXPECT_TRUE(engine::WritePng(file, img, error)) << error;
        }
        return img;
    }
    static Rgb At(const engine::PngImage& img, engine::Vec2 p) {
        const int x = static_cast<int>(p.x);
        const int y = static_cast<int>(p.y);
        const uint8_t* px = &img.rgba[(static_cast<size_t>(img.height - 1 - y) * img.width + x) * 4];
        return {px[0], px[1], px[2]};
    }
    // A point of a cell's own background: beside the flag, above the name.
    static engine::Vec2 BesideTheFlag(const Menu::ButtonFlagSelect& cell) {
        const engine::UIRect r = cell.button->ScreenRect();
        return {r.x + r.width * 0.06f, r.y + r.height * 0.62f};
    }

    std::unique_ptr<engine::SdlBackend> backend_;
    std::unique_ptr<test_support::PlayerInput> player_;
};

TEST_P(EntryLooks, TheChosenFlagIsLitTheOthersStayDarkAndTheConfirmationShowsItBig) {
    const auto [w, h] = GetParam();
    Start();
    backend_ = std::make_unique<engine::SdlBackend>();
    std::string error;
    ASSERT_TRUE(sdl_test::StartOffscreen(*backend_, Engine(), w, h, error)) << error;
    engine::Log::SetStderrLevel(engine::LogLevel::ERROR);
    Scenes::RegisterFlagSelectionScene(Engine());
    player_ = std::make_unique<test_support::PlayerInput>(Engine());
    Engine().LoadScene(Constants::SceneIndex::FLAG_SELECTION);
    backend_->RunFrame();
    backend_->RunFrame();
    auto* panel = Menu::PanelFlagSelection::Instance();
    ASSERT_NE(panel, nullptr);
    const std::vector<std::string>& nations = GameData::CountriesDataControl::Instance().ALPHABETICAL;

    ASSERT_TRUE(test_support::TapFlag(*player_, nations[5]));
    const engine::PngImage chosen = Shot("chosen");
    const Rgb warm{255, 205, 141};
    EXPECT_LT(At(chosen, BesideTheFlag(*panel->buttonFlagSelects[5])).Distance(warm), 30);
    const Rgb dark = At(chosen, BesideTheFlag(*panel->buttonFlagSelects[6]));
    EXPECT_GT(dark.Distance(warm), 300) << "an unchosen cell shows the dark sheet";
    EXPECT_LT(dark.r + dark.g + dark.b, 120);
    EXPECT_TRUE(panel->buttonSelect->ActiveInHierarchy());

    ASSERT_TRUE(test_support::PressSelect(*player_));
    const engine::PngImage confirm = Shot("confirm");
    // The big flag is the chosen nation's picture: its middle differs from the dim backdrop.
    const engine::Vec2 middle = panel->imageSelectedFlag->ScreenRect().Center();
    EXPECT_GT(At(confirm, middle).Distance(At(confirm, engine::Vec2(3.0f, 3.0f))), 60);
    EXPECT_EQ(panel->TMPSelectedCountryName->text, nations[5]);
}

INSTANTIATE_TEST_SUITE_P(Screens, EntryLooks,
                         ::testing::Values(std::pair{1280, 720}, std::pair{540, 960}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
