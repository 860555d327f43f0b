#pragma once
#include "foundation/Singleton.h"

namespace engine {
class Button;
class Widget;
}  // namespace engine

namespace Tutorial {

// The dialog behind the training's skip button: game time stands still while it
// is open; RESUME goes on, SKIP TRAINING leaves for the first battle.
class PanelSkip : public SceneSingleton<PanelSkip> {
public:
    // Default widgets under `parent` (the training's canvas, above its panel).
    void CreateWidgets(engine::Widget& parent);

    void ShowSkipMenu(bool isShow);
    void Resume();
    void ExitTutorial();

    bool IsShown() const { return isShown_; }

    engine::Widget* background = nullptr;
    engine::Button* resumeButton = nullptr;
    engine::Button* exitButton = nullptr;

private:
    bool isShown_ = false;
};

}  // namespace Tutorial
