#include "backend/headless/HeadlessBackend.h"

#include "engine/core/Engine.h"
#include "engine/platform/StandardModules.h"

namespace engine {

bool HeadlessBackend::Start(Engine& engine, const BackendConfig& config, std::string& error) {
    if (config.width <= 0 || config.height <= 0) {
        error = "screen size must be positive, got " + std::to_string(config.width) + "x" + std::to_string(config.height);
        return false;
    }
    engine_ = &engine;
    frameSeconds_ = config.fixedFrameSeconds > 0.0f ? config.fixedFrameSeconds : 1.0f / 60.0f;
    engine.SetScreenSize(config.width, config.height);
    // No display to ask: the density given, else the baseline.
    engine.GetApplication().screenDpi = config.screenDpi > 0.0f ? config.screenDpi : Application::BASELINE_DPI;
    AddStandardModules(engine);
    return true;
}

bool HeadlessBackend::RunFrame() {
    // Needs a successful Start, as engine_ is null until then. A quit requested during this tick
    // ends the run after it.
    engine_->Tick(frameSeconds_);
    return !engine_->GetApplication().quitRequested;
}

bool HeadlessBackend::Screenshot(const std::string& /*path*/, std::string& error) {
    error = "the headless backend draws nothing; use --screenshot without --headless";
    return false;
}

}  // namespace engine
