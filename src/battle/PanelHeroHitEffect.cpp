#include "battle/PanelHeroHitEffect.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace Game {

void PanelHeroHitEffect::CreateWidgets(engine::Widget& parent) {
    // Red round the edges of the screen, clear in the middle where the fight is.
    bloomScreen = &parent.AddChild<engine::Image>("Hit Bloom", engine::Color(0.95f, 0.05f, 0.0f, 0.7f));
    bloomScreen->spriteId = "icon/vignette";
    bloomScreen->Stretch();
    // Only a picture over the battle: taps go through it.
    bloomScreen->raycastTarget = false;
    bloomScreen->SetActive(false);
}

void PanelHeroHitEffect::Update() {
    if (bloomScreen == nullptr || !bloomScreen->ActiveSelf()) return;
    sinceHit_ += GetTime().deltaTime;
    // Full at the hit, gone after FADE_SECONDS.
    constexpr float FADE_SECONDS = 0.45f;
    float t = engine::Clamp01(sinceHit_ / FADE_SECONDS);
    bloomScreen->alpha = (1.0f - t) * (1.0f - t);
}

void PanelHeroHitEffect::ShowHitEffect() {
    if (bloomScreen == nullptr) return;
    bloomScreen->SetActive(false);
    bloomScreen->SetActive(true);
    bloomScreen->alpha = 1.0f;
    sinceHit_ = 0.0f;
    ++hitCount;
}

}  // namespace Game
