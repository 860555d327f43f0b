#pragma once
// A way to drive the engine, chosen at start-up: the headless backend (fixed
// frames, no window, no device) or the desktop backend (SDL window, OpenGL
// renderer, device input and sound). Only the app includes backends.
//
// Use: Start once, then RunFrame until it returns false (or Run(n)); Screenshot
// at any time after a frame. A backend adds its modules to the engine in Start,
// in the order the frame needs them (input before the interface, rendering last).
#include <string>
#include <string_view>

namespace engine {

class Engine;

struct BackendConfig {
    // Window size in pixels (the engine's screen size for the headless backend).
    int width = 1280;
    int height = 720;
    std::string title = "KARVELON";
    // Game seconds per frame; 0 lets the desktop loop measure real time (the
    // headless backend treats 0 as 1/60).
    float fixedFrameSeconds = 0.0f;
    // Draw into an invisible surface: screenshots and tests without a display.
    bool offscreen = false;
    // The display's pixels per inch; 0 asks the display (160 when there is none to ask).
    float screenDpi = 0.0f;
};

class Backend {
public:
    virtual ~Backend() = default;

    virtual std::string_view Name() const = 0;
    // Opens the platform and adds its modules to the engine. False, with the
    // reason in `error`, when the platform cannot be had.
    virtual bool Start(Engine& engine, const BackendConfig& config, std::string& error) = 0;
    // One frame: platform events, Engine::Tick, present. False once the game
    // should end (the window was closed or Application::quitRequested is set).
    virtual bool RunFrame() = 0;
    // Writes the picture of the last frame as a PNG file. False, with the reason,
    // when it cannot (a backend without pixels, an unwritable path).
    virtual bool Screenshot(const std::string& path, std::string& error) = 0;

    // Runs frames until RunFrame returns false or `maxFrames` frames have run
    // (0: no limit). Returns the frames run.
    int Run(int maxFrames) {
        int frames = 0;
        while (maxFrames <= 0 || frames < maxFrames) {
            bool more = RunFrame();
            ++frames;
            if (!more) break;
        }
        return frames;
    }
};

}  // namespace engine
