#pragma once
#include "foundation/Singleton.h"

namespace engine {
class Button;
class Widget;
}  // namespace engine

namespace Game {

// Closes the first battle, fought right after the training.
class PanelFirstBattleComplete : public SceneSingleton<PanelFirstBattleComplete> {
public:
    void CreateWidgets(engine::Widget& parent);

    void ShowPanelFirstBattleComplete();
    void MenuHome();

    engine::Widget* background = nullptr;
    engine::Widget* victoryEffect = nullptr;
    engine::Button* homeButton = nullptr;
};

}  // namespace Game
