/*
 * Sends log lines to an installed sink, or to stderr without one. One mutex guards the output, the
 * sink and the level. LogCapture swaps in its own sink and puts the previous one back when
 * destroyed, so nested captures must end in reverse order.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {
std::mutex& LogMutex() {
    static std::mutex m;
    return m;
}
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
LogLevel& StderrLevel() {
    static LogLevel level = LogLevel::INFO;
    return level;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    // Worker threads may log too; one lock keeps lines whole.
    std::lock_guard<std::mutex> lock(LogMutex());
    // The sink runs with the lock held and the mutex isn't recursive, so a sink must not log or
    // call SetSink.
    if (CurrentSink()) {
        CurrentSink()(level, std::string(text));
        return;
    }
    if (level < StderrLevel()) return;
    const char* prefix = level == LogLevel::ERROR ? "error: " : level == LogLevel::WARNING ? "warning: " : "";
    // A string_view need not end in a null, so its length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard<std::mutex> lock(LogMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetStderrLevel(LogLevel level) {
    std::lock_guard<std::mutex> lock(LogMutex());
    StderrLevel() = level;
}

LogCapture::LogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, const std::string& text) { lines_.push_back({level, text}); });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

// Each line is searched on its own, so a fragment spanning two lines isn't found.
bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& line : lines_) {
        if (line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace engine
