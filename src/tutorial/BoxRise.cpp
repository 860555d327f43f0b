#include "tutorial/BoxRise.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "foundation/OtherEnums.h"

namespace Tutorial {

using Constants::TBoxAnimateType;

namespace {
float Goal(int animationIndex) {
    switch (static_cast<TBoxAnimateType>(animationIndex)) {
        case TBoxAnimateType::UP_FULL:
            return 1.0f;
        case TBoxAnimateType::UP_HALF:
            return 0.5f;
        case TBoxAnimateType::DOWN_FULL:
        case TBoxAnimateType::DOWN_HALF:
            return 0.0f;
    }
    return 0.0f;
}
}  // namespace

void BoxRise::Awake() {
    if (anim == nullptr) anim = GetComponent<engine::Animator>();
    if (collider == nullptr) collider = GetComponent<engine::Collider>();
    groundY_ = GetTransform().Position().y;
    Apply();
}

// The height and the collider may be given after the component woke.
void BoxRise::Start() { Apply(); }

void BoxRise::Update() {
    if (anim == nullptr) return;
    const float goal = Goal(anim->GetInteger("AnimationIndex"));
    if (level == goal) return;
    const float step = riseTime > 0.0f ? GetTime().deltaTime / riseTime : 1.0f;
    level = goal > level ? std::min(goal, level + step) : std::max(goal, level - step);
    Apply();
}

void BoxRise::Apply() {
    engine::Vec3 p = GetTransform().Position();
    // Sunk a little below the ground, so that nothing walking over it touches it.
    p.y = groundY_ - (height + 0.05f) * (1.0f - level);
    GetTransform().SetPosition(p);
    if (collider != nullptr) collider->SetEnabled(level > 0.1f);
}

}  // namespace Tutorial
