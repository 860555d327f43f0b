#include "tutorial/TTarget.h"

#include "battle/PanelStatusBar.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "tutorial/PanelTutorial.h"

namespace Tutorial {

void TTarget::Awake() {
    if (anim == nullptr) anim = GetComponent<engine::Animator>();
    if (collider == nullptr) collider = GetGameObject().GetComponentInChildren<engine::Collider>(true);
    // Down until its group is called.
    if (collider != nullptr) collider->SetEnabled(false);
}

void TTarget::ShowTarget(bool isShow) {
    isShown_ = isShow;
    if (anim != nullptr) anim->SetBool("IsShow", isShow);
    if (collider != nullptr) collider->SetEnabled(isShow);
}

void TTarget::Death(Constants::BulletTypes) {
    // Several bullets, or a bullet and a blast, may reach it in one step.
    if (isDeath || !isShown_) return;
    isDeath = true;
    ShowTarget(false);
    if (Game::PanelStatusBar* bar = Game::PanelStatusBar::Instance()) bar->EnemyDeath();
    if (PanelTutorial* panel = PanelTutorial::Instance()) panel->TargetDeath();
}

}  // namespace Tutorial
