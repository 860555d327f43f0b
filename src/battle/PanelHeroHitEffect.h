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

    engine::Image* bloomScreen = nullptr;
    // How many times the flash was (re)started, for its animation.
    int hitCount = 0;
};

}  // namespace Game
