#pragma once
// Starts the desktop backend for a picture test: drawn offscreen at fixed 1/60 s
// frames, with no display and no sound device needed.
#include <cstdlib>
#include <string>

#include "backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"

namespace sdl_test {

inline bool StartOffscreen(engine::SdlBackend& backend, engine::Engine& engine, int width, int height,
                           std::string& error) {
    if (!engine::SdlBackend::DisplayAvailable()) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    engine::BackendConfig config;
    config.width = width;
    config.height = height;
    config.offscreen = true;
    config.fixedFrameSeconds = 1.0f / 60.0f;
    return backend.Start(engine, config, error);
}

}  // namespace sdl_test
