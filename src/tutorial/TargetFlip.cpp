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

// The board may be given after the component woke.
void TargetFlip::Start() { Apply(); }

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
    // Down, it lies on its face with the plain back up; up, it leans back a little,
    // so that its rings face the camera above the field.
    const float angle = LYING + (STANDING - LYING) * eased;
    board->SetLocalRotation(engine::AngleAxis(angle, engine::VEC3_RIGHT));
}

}  // namespace Tutorial
