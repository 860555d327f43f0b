#include "app/FrameTimeRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <sys/resource.h>

#include "app/LargestWaveStart.h"
#include "backend/sdl/SdlBackend.h"

namespace karvelon {

namespace {

// Nearest rank, without interpolation. With 600 values the median is index 0.5 * 599 + 0.5 = 300,
// p99 is 593.51 cut to 593, and p = 1 gives 599, the maximum. The vector is taken by value because
// sorting must not disturb the caller's order.
double PercentileOf(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    double at = p * static_cast<double>(v.size() - 1) + 0.5;
    return v[std::min(v.size() - 1, static_cast<size_t>(at))];
}

// User plus system time summed over the threads of the process, so it can outrun the clock: four
// threads busy for 10 ms count as 40 ms.
double ProcessCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

// One "Name:   1234 kB" line of the kernel's status file, in MB.
double StatusMb(const char* name) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(name) + ":";
    while (std::getline(in, line)) {
        if (line.rfind(prefix, 0) == 0) return std::strtod(line.c_str() + prefix.size(), nullptr) / 1024.0;
    }
    return 0.0;
}

std::string Fixed(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

// The timed frames of a run, each drawn and waited for; `more` adds what the
// run records beside the time of a frame.
template <typename More>
void TimeFrames(engine::SdlBackend& backend, const FrameTimeSetup& setup, FrameTimeReport& report, More more) {
    backend.SetPassTiming(setup.passTimes);
    report.frames.reserve(static_cast<size_t>(setup.frames));
    const double cpuStart = ProcessCpuSeconds();
    for (int i = 0; i < setup.frames; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        bool going = backend.RunFrame();
        backend.FinishGpu();
        FrameTimeReport::Frame f;
        f.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        f.passMs = backend.LastRenderStats().passMs;
        more(f, backend.LastRenderStats());
        report.frames.push_back(f);
        if (!going) break;
    }
    backend.SetPassTiming(false);
    if (!report.frames.empty())
        report.cpuMsPerFrame =
            (ProcessCpuSeconds() - cpuStart) * 1000.0 / static_cast<double>(report.frames.size());
    report.lastStats = backend.LastRenderStats();
    report.residentMb = StatusMb("VmRSS");
    report.residentPeakMb = StatusMb("VmHWM");
}

}  // namespace

double FrameTimeReport::Percentile(double p) const {
    std::vector<double> ms;
    ms.reserve(frames.size());
    for (const Frame& f : frames)
        ms.push_back(f.ms);
    return PercentileOf(std::move(ms), p);
}

double FrameTimeReport::Mean() const {
    if (frames.empty()) return 0.0;
    double sum = 0.0;
    for (const Frame& f : frames)
        sum += f.ms;
    return sum / static_cast<double>(frames.size());
}

// The values in each row must follow the order of the names in the heading line.
std::string FrameTimeReport::Table() const {
    std::string out = "frame ms collect shadows opaque transparent quads ui soldiers\n";
    for (size_t i = 0; i < frames.size(); ++i) {
        const Frame& f = frames[i];
        const engine::RenderStats::PassTimes& p = f.passMs;
        out += std::to_string(i) + " " + Fixed(f.ms) + " " + Fixed(p.collect) + " " + Fixed(p.shadows) + " " +
               Fixed(p.opaque) + " " + Fixed(p.transparent) + " " + Fixed(p.quads) + " " + Fixed(p.ui) + " " +
               std::to_string(f.soldiers) + "\n";
    }
    return out;
}

std::string FrameTimeReport::Summary(int width, int height, bool passTimes) const {
    const char* threads = std::getenv("LP_NUM_THREADS");
    std::string out =
        std::to_string(frames.size()) + " frames at " + std::to_string(width) + "x" + std::to_string(height) +
        ", LP_NUM_THREADS " +
        (threads != nullptr && *threads != '\0' ? std::string(threads) : std::string("unset (all cores)")) +
        ", largest attack " + std::to_string(wave) + " soldiers (in after " + std::to_string(skippedFrames) +
        " undrawn frames), " + std::to_string(lastStats.meshes) + " meshes, " +
        std::to_string(lastStats.shadowCasters + lastStats.shadowCastersKept) + " shadow casters (" +
        std::to_string(lastStats.shadowCastersKept) + " still ones from the kept map, made " +
        std::to_string(keptMapsMade) + " times in the timed frames; " +
        std::to_string(lastStats.shadowMapSize) + " texels square, " +
        std::to_string(lastStats.shadowTexelsRestored) + " copied back from the kept map), " + std::to_string(lastStats.quads) +
        " world quads, " + std::to_string(lastStats.uiItems) + " ui items, " +
        std::to_string(lastStats.drawCalls) + " draw calls\n";
    out += "frame ms: median " + Fixed(Percentile(0.5)) + "  p99 " + Fixed(Percentile(0.99)) + "  mean " +
           Fixed(Mean()) + "  max " + Fixed(Percentile(1.0)) + "; cpu ms per frame, all threads " +
           Fixed(cpuMsPerFrame) + "\n";
    if (residentMb > 0.0)
        out += "resident MB: " + Fixed(residentMb) + " at the end, " + Fixed(residentPeakMb) + " at most\n";
    if (passTimes) {
        auto median = [this](double engine::RenderStats::PassTimes::*slot) {
            std::vector<double> v;
            for (const Frame& f : frames)
                v.push_back(f.passMs.*slot);
            return Fixed(PercentileOf(std::move(v), 0.5));
        };
        using P = engine::RenderStats::PassTimes;
        out += "pass ms (medians): collect " + median(&P::collect) + "  shadows " + median(&P::shadows) +
               "  opaque " + median(&P::opaque) + "  transparent " + median(&P::transparent) + "  quads " +
               median(&P::quads) + "  ui " + median(&P::ui) + "\n";
    }
    return out;
}

bool RunFrameTimes(engine::SdlBackend& backend, const LargestWaveStart& stage, const FrameTimeSetup& setup,
                   FrameTimeReport& report, std::string& error) {
    report = {};
    backend.SetDrawing(false);
    // The battle may wait for the online load a moment of real time; those frames do not count.
    const auto buildLimit = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!stage.Ready() && report.skippedFrames < setup.longestSkip) {
        if (!backend.RunFrame()) break;
        if (stage.Started() || std::chrono::steady_clock::now() >= buildLimit) ++report.skippedFrames;
    }
    backend.SetDrawing(true);
    if (!stage.Ready()) {
        error = "the largest attack never came into the area (" + std::to_string(stage.InsideCount()) +
                " of " + std::to_string(stage.Wave()) + " soldiers after " +
                std::to_string(report.skippedFrames) + " frames)";
        return false;
    }
    report.wave = stage.Wave();
    // Shaders compile, pictures of text and particle counts settle.
    for (int i = 0; i < setup.warmupFrames; ++i)
        backend.RunFrame();
    backend.FinishGpu();
    TimeFrames(backend, setup, report, [&report](FrameTimeReport::Frame& f, const engine::RenderStats& stats) {
        f.soldiers = LargestWaveStart::InsideCount();
        report.keptMapsMade += stats.shadowMapsKept;
    });
    return true;
}

bool RunMenuFrameTimes(engine::SdlBackend& backend, std::chrono::steady_clock::time_point start,
                       const FrameTimeSetup& setup, FrameTimeReport& report, double& firstFrameMs,
                       std::string& error) {
    report = {};
    backend.SetDrawing(true);
    if (!backend.RunFrame()) {
        error = "the menu's first frame could not be drawn";
        return false;
    }
    backend.FinishGpu();
    firstFrameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    for (int i = 0; i < setup.warmupFrames; ++i)
        backend.RunFrame();
    backend.FinishGpu();
    TimeFrames(backend, setup, report, [](FrameTimeReport::Frame&, const engine::RenderStats&) {});
    return true;
}

bool WriteTextFile(const std::string& path, const std::string& text, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out << text;
    // Buffered text may fail to reach the disk only at this point, so flushing first lets the one
    // test below catch failures to open, write and flush.
    out.flush();
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace karvelon
