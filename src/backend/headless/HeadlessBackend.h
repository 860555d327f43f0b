#pragma once
// Runs the engine without a window, sound or pixels: fixed frames of game time
// and the standard modules. Tests, the simulator and --headless use it; with
// the same seed, screen size and scripted input a run replays exactly.
#include <string>

#include "backend/Backend.h"

namespace engine {

class HeadlessBackend : public Backend {
public:
    std::string_view Name() const override { return "headless"; }
    bool Start(Engine& engine, const BackendConfig& config, std::string& error) override;
    bool RunFrame() override;
    bool Screenshot(const std::string& path, std::string& error) override;

    float FrameSeconds() const { return frameSeconds_; }

private:
    Engine* engine_ = nullptr;
    float frameSeconds_ = 1.0f / 60.0f;
};

}  // namespace engine
