#pragma once
#include "foundation/Singleton.h"

namespace engine {
class Button;
class Image;
class Widget;
}  // namespace engine

namespace Game {

// The red flash of a hit on the hero.
class PanelHeroHitEffect : public SceneSingleton<PanelHeroHitEffect> {
public:
    void CreateWidgets(engine::Widget& parent);
    void ShowHitEffect();
    // Fades the flash out after each hit.
    void Update() override;

    engine::Image* bloomScreen = nullptr;
    // How many times the flash was (re)started, for its animation.
    int hitCount = 0;

private:
    float sinceHit_ = 1e9f;
};

}  // namespace Game
