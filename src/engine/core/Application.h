#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Application-wide settings and services the game may ask of the platform.
struct Application {
    // Frames per second the desktop loop aims at; -1 lets the platform choose.
    int targetFrameRate = 60;
    // Index into qualityNames; the renderer reads it.
    int qualityLevel = 2;
    std::vector<std::string> qualityNames{"LOW", "MEDIUM", "HIGH"};
    // Pixels per inch of the display the game is shown on. A density the
    // platform does not tell (no display, headless) is taken as 160, the
    // density interface sizes are made for.
    static constexpr float BASELINE_DPI = 160.0f;
    float screenDpi = BASELINE_DPI;
    // Set when the player asked to leave the game.
    bool quitRequested = false;

    // The backend decides how a link is opened; without one the link is only recorded.
    std::function<bool(const std::string&)> openUrlHandler;
    std::vector<std::string> openedUrls;

    bool OpenURL(const std::string& url) {
        openedUrls.push_back(url);
        return openUrlHandler ? openUrlHandler(url) : false;
    }
    // The platform's clipboard; without a backend, clipboardText stands in (tests).
    std::function<std::string()> clipboardHandler;
    std::string clipboardText;
    std::string GetClipboard() const { return clipboardHandler ? clipboardHandler() : clipboardText; }
    // Asks the platform for text input (an on-screen keyboard on touch devices) while a field has focus.
    std::function<void(bool)> textInputHandler;
    bool isTextInputActive = false;
    void SetTextInput(bool active) {
        isTextInputActive = active;
        if (textInputHandler) textInputHandler(active);
    }

    void SetQualityLevel(int level) {
        if (level >= 0 && level < static_cast<int>(qualityNames.size())) qualityLevel = level;
    }
    void Quit() { quitRequested = true; }
};

}  // namespace engine
