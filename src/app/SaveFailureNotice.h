#pragma once
// Tells the player on screen that progress could not be saved: one line over
// every scene for a few seconds. The data owners raise it once per run of
// failed saves (the next change retries the save); it lives for the whole run.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Engine;
class Text;
}  // namespace engine

namespace karvelon {

class SaveFailureNotice : public engine::Component {
public:
    // Real seconds the line stays (a pause does not keep it up).
    static constexpr float SHOW_SECONDS = 4.0f;

    // A persistent object with the notice, hooked to the data owners' failure report.
    static SaveFailureNotice& Install(engine::Engine& engine);

    void Awake() override;
    void Update() override;
    void Show(const std::string& text);
    // The line on screen; null before Awake.
    const engine::Text* Line() const { return line_; }

private:
    engine::Text* line_ = nullptr;
    float secondsLeft_ = 0.0f;
};

}  // namespace karvelon
