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
    // Blinding at first, clearing towards the end.
    void Update() override;

    engine::Image* imageFadeScreen = nullptr;

private:
    float sinceFlash_ = 0.0f;
};

}  // namespace Game
