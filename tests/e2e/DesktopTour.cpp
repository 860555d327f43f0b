// The path of the whole-game test on the desktop backend in a window, with a
// picture of every scene and step: scripts/tour runs it under a virtual X
// display at each screen size and keeps the pictures.
//
//   KARVELON_TOUR_DIR=shots KARVELON_TOUR_SCREEN=540x960 e2e_tour
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/AppOptions.h"
#include "backend/sdl/SdlBackend.h"
#include "e2e/GameTour.h"
#include "foundation/Constants.h"

namespace {

// "Step name: detail" as a file name: lower case, words joined by dashes.
std::string FileWord(const std::string& what) {
    std::string out;
    for (char c : what) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
        } else if (keep) {
            out += c;
        } else if (!out.empty() && out.back() != '-') {
            out += '-';
        }
    }
    while (!out.empty() && out.back() == '-') out.pop_back();
    return out;
}

TEST(DesktopTour, TheWholeGameInAWindowWithAPictureOfEveryStep) {
    const char* dir = std::getenv("KARVELON_TOUR_DIR");
    ASSERT_TRUE(dir != nullptr && *dir != '\0') << "KARVELON_TOUR_DIR names the folder of the pictures";
    ASSERT_TRUE(engine::SdlBackend::DisplayAvailable()) << "the tour needs a display (scripts/tour starts one)";
    karvelon::AppOptions options;
    options.seed = 5;
    if (const char* screen = std::getenv("KARVELON_TOUR_SCREEN")) {
        ASSERT_EQ(std::sscanf(screen, "%dx%d", &options.screenWidth, &options.screenHeight), 2) << screen;
    }
    const std::filesystem::path folder =
        std::filesystem::path(dir) / (std::to_string(options.screenWidth) + "x" + std::to_string(options.screenHeight));
    std::filesystem::create_directories(folder);

    e2e::GameTour tour(options);
    // The window plays the same frames as the headless run.
    tour.Game().windowFrameSeconds = 1.0f / 60.0f;
    tour.framesThroughBackend = true;
    tour.drawWars = false;
    int count = 0;
    tour.picture = [&](const std::string& what) {
        char number[8];
        std::snprintf(number, sizeof number, "%02d-", ++count);
        const std::filesystem::path file = folder / (number + FileWord(what) + ".png");
        std::string error;
        EXPECT_TRUE(tour.Game().GetBackend().Screenshot(file.string(), error)) << error;
        std::printf("picture %s\n", file.string().c_str());
    };
    const std::vector<std::string> done = tour.Run();
    EXPECT_EQ(done.size(), tour.Steps().size()) << "stopped after " << (done.empty() ? "nothing" : done.back());
}

}  // namespace
