#pragma once
#include "hero/BulletData.h"

namespace engine {
class Slider;
}

namespace Game {

// One weapon's reload bar. The reload runs on even while the bar is hidden (another
// weapon in hand); the status bar ticks it every frame with the game's frame time.
class ReloadWeapons {
public:
    // Shows the bar and starts counting the record's RELOAD_TIME.
    void Reload(const HeroControl::BulletData& data);
    // Only hides or shows the bar.
    void SetHide(bool hide);
    // Advances the reload; true on the frame it finishes (the bar is then hidden).
    bool Tick(float deltaTime);

    bool IsReloading() const { return isReloading_; }

    engine::Slider* slider = nullptr;
    HeroControl::BulletData bulletData;
    float sliderValue = 0.0f;
    bool isHiding = true;

private:
    void ShowBar();

    float elapsed_ = 0.0f;
    bool isReloading_ = false;
};

}  // namespace Game
