// Start-up writes many expected warnings (first start: every file is missing);
// keep the test output to errors. Tests read what was logged through LogCapture.
#include "engine/core/Log.h"

namespace {
const bool QUIET = [] {
    engine::Log::SetStderrLevel(engine::LogLevel::ERROR);
    return true;
}();
}  // namespace
