#pragma once
#include "engine/core/Routine.h"
#include "foundation/Singleton.h"

namespace engine {
class Button;
class Text;
class Widget;
}  // namespace engine

namespace Game {

// Stops game time while its sheet is open; the sheet unfolds on real time.
class PanelPause : public SceneSingleton<PanelPause> {
public:
    void CreateWidgets(engine::Widget& parent);

    void ShowPanelPause(bool isShow);
    void Restart();
    void Exit();
    // The war is over (won or lost): its end panel is in charge, there is nothing left to pause.
    void WarOver();

    engine::Widget* background = nullptr;
    engine::Widget* pauseScreen = nullptr;
    engine::Button* pauseButton = nullptr;
    engine::Button* resumeButton = nullptr;
    engine::Button* restartButton = nullptr;
    engine::Button* exitButton = nullptr;
    // Under a greyed EXIT: why it cannot be used now.
    engine::Text* exitReasonText = nullptr;

private:
    engine::Routine Unfold(bool isShow);
    engine::RoutineHandle unfold_;
    bool isWarOver_ = false;
};

}  // namespace Game
