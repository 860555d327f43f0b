#pragma once
// Frame times of a battle at its busiest, drawn offscreen: the game runs without
// drawing until the largest attack stands inside the area, draws a warm-up, then
// times each of the frames asked for (the GPU waited for at every frame's end).
#include <chrono>
#include <string>
#include <vector>

#include "backend/sdl/RenderStats.h"

namespace engine {
class SdlBackend;
}

namespace karvelon {

class LargestWaveStart;

struct FrameTimeReport {
    struct Frame {
        double ms = 0.0;
        engine::RenderStats::PassTimes passMs;
        int soldiers = 0;
    };
    std::vector<Frame> frames;
    int wave = 0;
    int skippedFrames = 0;  // game frames run undrawn before the attack was in
    double cpuMsPerFrame = 0.0;  // all threads of the process (the rasterizer's too)
    int keptMapsMade = 0;        // the still casters' shadow map, made again
    // Resident memory in MB at the end of the timed frames, and the most the process
    // ever held (its start included); 0 where the system does not say.
    double residentMb = 0.0;
    double residentPeakMb = 0.0;
    engine::RenderStats lastStats;

    double Percentile(double p) const;
    double Mean() const;
    // One line per frame (milliseconds), with a header naming the columns.
    std::string Table() const;
    // A few lines: median, p99, mean and max, the passes' medians when timed.
    std::string Summary(int width, int height, bool passTimes) const;
};

struct FrameTimeSetup {
    int frames = 600;
    int warmupFrames = 60;
    int longestSkip = 3600;  // a minute of game time for the attack to come in
    bool passTimes = false;
};

// False, with a one-line reason, when the attack never came in.
bool RunFrameTimes(engine::SdlBackend& backend, const LargestWaveStart& stage, const FrameTimeSetup& setup,
                   FrameTimeReport& report, std::string& error);

// Frame times of the menu as it opens: the time from `start` to the first drawn
// frame, then the warm-up and the timed frames of the turning globe.
bool RunMenuFrameTimes(engine::SdlBackend& backend, std::chrono::steady_clock::time_point start,
                       const FrameTimeSetup& setup, FrameTimeReport& report, double& firstFrameMs, std::string& error);

// Writes text to a file; false with a one-line reason.
bool WriteTextFile(const std::string& path, const std::string& text, std::string& error);

}  // namespace karvelon
