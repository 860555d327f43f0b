#pragma once
#include "foundation/Singleton.h"

namespace engine {
class Button;
class Widget;
}  // namespace engine

namespace Game {

// Shown when the hero dies; nothing is saved.
class PanelDefeat : public SceneSingleton<PanelDefeat> {
public:
    void CreateWidgets(engine::Widget& parent);

    void ShowPanelDefeat();
    void TryAgain();
    void ButtonExit();

    engine::Widget* background = nullptr;
    engine::Button* tryAgainButton = nullptr;
    engine::Button* exitButton = nullptr;
};

}  // namespace Game
