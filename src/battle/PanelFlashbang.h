#pragma once
#include "foundation/Singleton.h"

namespace engine {
class Button;
class Image;
class Widget;
}  // namespace engine

namespace Game {

// The white fade after a flashbang hit.
class PanelFlashbang : public SceneSingleton<PanelFlashbang> {
public:
    void CreateWidgets(engine::Widget& parent);
    // A further hit keeps the screen for the full time from that hit.
    void EnableFlashbang();
    void DisableFlashbang();

    engine::Image* imageFadeScreen = nullptr;
};

}  // namespace Game
