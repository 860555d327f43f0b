#pragma once
// Pictures of the screen in the middle of a scripted test, for a person to look
// at: each Take writes a PNG named after the test's own words into the folder
// given by KARVELON_SHOTS_DIR. Without that variable nothing is written (and
// Enabled says so, for tests that exist only to take pictures).
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "backend/sdl/PngFile.h"
#include "backend/sdl/SdlBackend.h"

namespace test_support {

class ScreenPictures {
public:
    static constexpr const char* FOLDER_VARIABLE = "KARVELON_SHOTS_DIR";

    explicit ScreenPictures(engine::SdlBackend& backend, std::string suffix = "")
        : backend_(backend), suffix_(std::move(suffix)) {}

    static std::string Folder() {
        const char* dir = std::getenv(FOLDER_VARIABLE);
        return dir != nullptr ? dir : "";
    }
    static bool Enabled() { return !Folder().empty(); }

    // Writes `<name><suffix>.png`; the picture as drawn in the last frame.
    void Take(const std::string& name) {
        if (!Enabled()) return;
        engine::PngImage image;
        ASSERT_TRUE(backend_.ReadPixels(image)) << name;
        std::filesystem::create_directories(Folder());
        std::string error;
        const std::string file = Folder() + "/" + name + suffix_ + ".png";
        EXPECT_TRUE(engine::WritePng(file, image, error)) << error;
    }

private:
    engine::SdlBackend& backend_;
    std::string suffix_;
};

}  // namespace test_support
