#include "battle/PanelHeroHitEffect.h"

#include "engine/ui/Image.h"

namespace Game {

void PanelHeroHitEffect::CreateWidgets(engine::Widget& parent) {
    bloomScreen = &parent.AddChild<engine::Image>("Hit Bloom", engine::Color(0.9f, 0.0f, 0.0f, 0.35f));
    bloomScreen->Stretch();
    bloomScreen->SetActive(false);
}

void PanelHeroHitEffect::ShowHitEffect() {
    if (bloomScreen == nullptr) return;
    bloomScreen->SetActive(false);
    bloomScreen->SetActive(true);
    ++hitCount;
}

}  // namespace Game
