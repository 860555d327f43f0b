#pragma once
#include "engine/core/Component.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace Tutorial {

// Moves a training box out of the ground and back as its animator's
// "AnimationIndex" says: full height, half height, or sunk. The collider goes
// with it and is off while the box is under the ground.
class BoxRise : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

    // Seconds from sunk to full height.
    float riseTime = 0.45f;
    // The box's height standing fully up.
    float height = 1.2f;
    engine::Animator* anim = nullptr;
    engine::Collider* collider = nullptr;

    // 0 sunk .. 1 fully up.
    float level = 0.0f;

private:
    void Apply();
    float groundY_ = 0.0f;
};

}  // namespace Tutorial
