/*
 * Covers the screen in white on a flashbang hit and thins it out over time. EnableFlashbang
 * restarts both the clock and the delayed switch-off, Update turns the elapsed time into alpha,
 * and DisableFlashbang takes the image away.
 */
#include "battle/PanelFlashbang.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "foundation/Constants.h"

namespace Game {

void PanelFlashbang::CreateWidgets(engine::Widget& parent) {
    imageFadeScreen = &parent.AddChild<engine::Image>("Flashbang Fade", engine::Color(1.0f));
    imageFadeScreen->Stretch();
    imageFadeScreen->AddAnimator();
    // Taps must reach the controls under the white image.
    imageFadeScreen->raycastTarget = false;
    imageFadeScreen->SetActive(false);
}

void PanelFlashbang::Update() {
    if (imageFadeScreen == nullptr || !imageFadeScreen->ActiveSelf()) return;
    sinceFlash_ += GetTime().deltaTime;
    // White for a moment, then the battle shows through more and more.
    const float duration = Constants::GamePlayConstants::HERO_FLASHBANG_DURATION;
    // With a duration of 3 seconds, 1.8 seconds in gives t = 1.2 / 2.4 = 0.5 and alpha 0.6. The
    // lower bound of 0.01 prevents a division by zero if the duration is 0.6 or less.
    float t = engine::Clamp01((sinceFlash_ - 0.6f) / std::max(duration - 0.6f, 0.01f));
    // Alpha ends at 0.2, not 0; the last of the white goes when the image is switched off.
    imageFadeScreen->alpha = 1.0f - 0.8f * t;
}

void PanelFlashbang::EnableFlashbang() {
    // The switch-off still pending from an earlier hit would cut this one short.
    CancelInvoke("DisableFlashbang");
    Invoke("DisableFlashbang", Constants::GamePlayConstants::HERO_FLASHBANG_DURATION,
           [this] { DisableFlashbang(); });
    // Hidden and shown again: the fade starts over.
    if (imageFadeScreen != nullptr) {
        imageFadeScreen->SetActive(false);
        imageFadeScreen->SetActive(true);
        imageFadeScreen->alpha = 1.0f;
        sinceFlash_ = 0.0f;
    }
}

void PanelFlashbang::DisableFlashbang() {
    if (imageFadeScreen != nullptr) imageFadeScreen->SetActive(false);
}

}  // namespace Game
