#pragma once
// The engine log: the game's plain log lines go through here. Lines go to
// stderr unless a sink is installed (tests install one to read what was said).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { INFO = 0, WARNING = 1, ERROR = 2 };

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(std::string_view text) { Write(LogLevel::INFO, text); }
    static void Warning(std::string_view text) { Write(LogLevel::WARNING, text); }
    static void Error(std::string_view text) { Write(LogLevel::ERROR, text); }
    static void Write(LogLevel level, std::string_view text);

    // Installs a sink and returns the previous one; an empty sink restores stderr.
    static Sink SetSink(Sink sink);
    // Lines below this level are dropped (stderr only; sinks see everything).
    static void SetStderrLevel(LogLevel level);
};

// Records every line while alive, then restores the previous sink.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    Log::Sink previous_;
};

}  // namespace engine
