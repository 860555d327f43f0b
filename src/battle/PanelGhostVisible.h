#pragma once
#include "foundation/Singleton.h"

namespace engine {
class Button;
class Image;
class Widget;
}  // namespace engine

namespace Game {

// The ghost-eye bonus: while its button is held, ghosts show through a green tint.
class PanelGhostVisible : public SceneSingleton<PanelGhostVisible> {
public:
    void CreateWidgets(engine::Widget& parent);
    void ShowButtonGhost();
    void ShowGhosts(bool isShow);

    engine::Button* buttonShowGhost = nullptr;
    engine::Image* imageGreenScreen = nullptr;
};

}  // namespace Game
