#include "tutorial/TargetFlip.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"

namespace Tutorial {

void TargetFlip::Awake() {
    if (anim == nullptr) anim = GetComponent<engine::Animator>();
    Apply();
}

void TargetFlip::Update() {
    if (anim == nullptr) return;
    const float goal = anim->GetBool("IsShow") ? 1.0f : 0.0f;
    if (up == goal) return;
    const float step = flipTime > 0.0f ? GetTime().deltaTime / flipTime : 1.0f;
    up = goal > up ? std::min(goal, up + step) : std::max(goal, up - step);
    Apply();
}

void TargetFlip::Apply() {
    if (board == nullptr) return;
    // Falls backwards, face up.
    const float eased = up * up * (3.0f - 2.0f * up);
    board->SetLocalRotation(engine::AngleAxis(90.0f * (1.0f - eased), engine::VEC3_RIGHT));
}

}  // namespace Tutorial
