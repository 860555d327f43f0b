#include "battle/PanelFlashbang.h"

#include "engine/ui/Image.h"
#include "foundation/Constants.h"

namespace Game {

void PanelFlashbang::CreateWidgets(engine::Widget& parent) {
    imageFadeScreen = &parent.AddChild<engine::Image>("Flashbang Fade", engine::Color(1.0f));
    imageFadeScreen->Stretch();
    imageFadeScreen->AddAnimator();
    imageFadeScreen->SetActive(false);
}

void PanelFlashbang::EnableFlashbang() {
    CancelInvoke("DisableFlashbang");
    Invoke("DisableFlashbang", Constants::GamePlayConstants::HERO_FLASHBANG_DURATION,
           [this] { DisableFlashbang(); });
    // Hidden and shown again: the fade starts over.
    if (imageFadeScreen != nullptr) {
        imageFadeScreen->SetActive(false);
        imageFadeScreen->SetActive(true);
    }
}

void PanelFlashbang::DisableFlashbang() {
    if (imageFadeScreen != nullptr) imageFadeScreen->SetActive(false);
}

}  // namespace Game
