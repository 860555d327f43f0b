#include "tutorial/TBox.h"

#include "engine/core/Object.h"
#include "engine/render/Animator.h"

namespace Tutorial {

void TBox::Awake() {
    if (anim == nullptr) anim = GetComponent<engine::Animator>();
}

void TBox::OpenTBox(Constants::TBoxAnimateType type, int order) {
    animateType = type;
    animateOrder = order;
    // A later wave replaces a wave this box has not started yet.
    CancelInvoke("SetAnimation");
    Invoke("SetAnimation", static_cast<float>(order) * ORDER_DELAY, [this] {
        if (anim != nullptr) anim->SetInteger("AnimationIndex", static_cast<int>(animateType));
    });
}

}  // namespace Tutorial
