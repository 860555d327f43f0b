/*
 * Builds a hold-to-reveal button and a green tint, both inactive at first. ShowButtonGhost brings
 * the button up, and its press and release then drive ShowGhosts, which switches the tint and
 * hands the same flag to the enemy creator.
 */
#include "battle/PanelGhostVisible.h"

#include "battle/IEnemyCreator.h"
#include "battle/PanelWidgets.h"
#include "engine/core/Engine.h"

namespace Game {

using engine::Vec2;

void PanelGhostVisible::CreateWidgets(engine::Widget& parent) {
    imageGreenScreen = &parent.AddChild<engine::Image>("Ghost Green", engine::Color(0.1f, 0.9f, 0.3f, 0.55f));
    imageGreenScreen->spriteId = "icon/vignette";
    imageGreenScreen->Stretch();
    // The tint is stretched over its parent, so it must not catch the pointer meant for the
    // controls.
    imageGreenScreen->raycastTarget = false;
    imageGreenScreen->SetActive(false);
    buttonShowGhost = &PanelWidgets::PushButton(parent, "Button Ghost", Vec2(0.0f), "EYE");
    buttonShowGhost->color = engine::Color(0.35f, 0.9f, 0.45f, 1.0f);
    buttonShowGhost->Place(Vec2(0.0f, 0.5f), Vec2(90.0f, 0.0f), Vec2(120.0f, 120.0f));
    // Held down: ghosts show; released: hidden again at once.
    buttonShowGhost->onPointerDown.AddListener([this](const engine::PointerEvent&) { ShowGhosts(true); });
    buttonShowGhost->onPointerUp.AddListener([this](const engine::PointerEvent&) { ShowGhosts(false); });
    buttonShowGhost->SetActive(false);
}

void PanelGhostVisible::ShowButtonGhost() {
    if (buttonShowGhost != nullptr) buttonShowGhost->SetActive(true);
}

void PanelGhostVisible::ShowGhosts(bool isShow) {
    if (imageGreenScreen != nullptr) imageGreenScreen->SetActive(isShow);
    // Looked up on each call; with no creator found, only the tint changes.
    if (IEnemyCreator* creator = GetEngine().FindObjectOfType<IEnemyCreator>()) creator->ShowGhosts(isShow);
}

}  // namespace Game
