#pragma once
// The desktop backend: an SDL2 window with an OpenGL 3.3 core context (through
// libepoxy), the scene and interface renderer, SDL's touches, mouse and keys as
// engine input, and SDL2_mixer sound (silent when there is no sound device).
// With BackendConfig::offscreen it draws into an invisible surface through SDL's
// offscreen video driver (EGL), which needs no display at all.
//
// The engine must outlive the backend: destroy the backend first.
#include <memory>
#include <string>
#include <string_view>

#include "backend/Backend.h"
#include "backend/sdl/PngFile.h"
#include "backend/sdl/RenderStats.h"

struct SDL_Window;

namespace engine {

class Engine;
class FontLibrary;
class GlRenderer;
class SdlInput;

class SdlBackend : public Backend {
public:
    SdlBackend();
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    std::string_view Name() const override { return "sdl"; }
    bool Start(Engine& engine, const BackendConfig& config, std::string& error) override;
    bool RunFrame() override;
    bool Screenshot(const std::string& path, std::string& error) override;

    // Draws the engine's current state again and reads the picture back (RGBA, top
    // row first, opaque).
    bool ReadPixels(PngImage& image);
    // Resizes the window as a player dragging its border would.
    void SetWindowSize(int width, int height);
    // Waits until the GPU has finished the frames sent (for timing them).
    void FinishGpu();
    // Off: frames run the game without drawing (to skip ahead fast); on by default.
    void SetDrawing(bool drawing) { drawing_ = drawing; }
    // Each pass of a frame waits for the GPU and is timed (RenderStats' pass times);
    // slower, so only for finding where the time goes.
    void SetPassTiming(bool on);
    // Off, flat things are drawn by the general program too (to compare pictures).
    void SetFlatShortcuts(bool on);
    // A display a window could appear on (X11 or Wayland).
    static bool DisplayAvailable();

    const RenderStats& LastRenderStats() const;
    // The SDL audio driver sounds go to; empty when the game is silent.
    const std::string& AudioDriver() const { return audioDriver_; }
    const std::string& FontPath() const;
    SdlInput* InputBridge() const { return input_.get(); }

private:
    void PollEvents();
    void UpdateSize();
    void StartAudio();

    Engine* engine_ = nullptr;
    BackendConfig config_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool sdlStarted_ = false;
    bool quit_ = false;
    bool vsync_ = false;
    bool drawing_ = true;
    unsigned long long lastCounter_ = 0;
    std::string audioDriver_;
    std::unique_ptr<FontLibrary> fonts_;
    std::shared_ptr<GlRenderer> renderer_;
    std::unique_ptr<SdlInput> input_;
};

}  // namespace engine
