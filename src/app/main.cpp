// karvelon: the game.
#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/FrameTimeRun.h"
#include "app/GameStart.h"
#include "backend/sdl/SdlBackend.h"

#ifndef KARVELON_VERSION
// Used when the build passes no version of its own, so that --version still has something to
// print.
#define KARVELON_VERSION "0.0.0"
#endif

namespace {

constexpr int EXIT_BAD_USE = karvelon::GameStart::EXIT_BAD_USE;
// The game ran, but some progress could not be saved at some point.
constexpr int EXIT_SAVE_FAILED = 3;
constexpr int SCREENSHOT_FRAMES = 60;

int Fail(const std::string& reason, int status) {
    std::cerr << "karvelon: " << reason << "\n";
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const auto processStart = std::chrono::steady_clock::now();
    std::vector<std::string> args(argv + 1, argv + argc);
    karvelon::AppOptions options;
    std::string error;
    if (!karvelon::ParseAppOptions(args, options, error)) {
        return Fail(error + " (karvelon --help lists the options)", EXIT_BAD_USE);
    }
    if (options.help) {
        std::cout << karvelon::AppUsage();
        return 0;
    }
    if (options.version) {
        std::cout << "karvelon " << KARVELON_VERSION << "\n";
        return 0;
    }
    const bool screenshot = !options.screenshot.empty();
    const bool frameTimes = !options.frameTimes.empty();
    karvelon::GameStart game;
    if (int status = game.Start(options, error); status != 0) return Fail(error, status);
    engine::Backend& backend = game.GetBackend();

    if (frameTimes && options.menu) {
        karvelon::FrameTimeSetup timing;
        if (options.framesGiven) timing.frames = options.frames;
        timing.passTimes = options.passTimes;
        karvelon::FrameTimeReport report;
        double firstFrameMs = 0.0;
        auto& sdl = static_cast<engine::SdlBackend&>(backend);
        if (!karvelon::RunMenuFrameTimes(sdl, processStart, timing, report, firstFrameMs, error)) return Fail(error, 1);
        if (!karvelon::WriteTextFile(options.frameTimes, report.Table(), error)) return Fail(error, 1);
        std::cout << "menu at " << options.screenWidth << "x" << options.screenHeight << ": first frame "
                  << static_cast<int>(firstFrameMs) << " ms after start; " << report.frames.size()
                  << " frames, median " << report.Percentile(0.5) << " ms, p99 " << report.Percentile(0.99)
                  << " ms, cpu " << report.cpuMsPerFrame << " ms per frame\n";
    } else if (frameTimes) {
        karvelon::FrameTimeSetup timing;
        if (options.framesGiven) timing.frames = options.frames;
        timing.passTimes = options.passTimes;
        karvelon::FrameTimeReport report;
        auto& sdl = static_cast<engine::SdlBackend&>(backend);
        if (!karvelon::RunFrameTimes(sdl, *game.Wave(), timing, report, error)) return Fail(error, 1);
        if (!karvelon::WriteTextFile(options.frameTimes, report.Table(), error)) return Fail(error, 1);
        std::cout << report.Summary(options.screenWidth, options.screenHeight, options.passTimes);
    } else {
        int frames = options.framesGiven ? options.frames : (screenshot ? SCREENSHOT_FRAMES : 0);
        backend.Run(frames);
    }

    if (screenshot) {
        if (!backend.Screenshot(options.screenshot, error)) return Fail(error, 1);
        std::cout << "Screenshot written to " << options.screenshot << "\n";
    }
    if (!game.FinishSaving()) return Fail("progress could not be saved (see the log)", EXIT_SAVE_FAILED);
    return 0;
}
