#pragma once
#include "engine/core/Component.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace Tutorial {

// Swings a target's board up from the ground while its animator's "IsShow" is
// set, and back down flat when it falls.
class TargetFlip : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

    // Degrees about x: forward onto the face, and leaning back while standing.
    static constexpr float LYING = -90.0f;
    static constexpr float STANDING = 30.0f;

    float flipTime = 0.25f;
    engine::Animator* anim = nullptr;
    // Turns about its own x axis at the foot of the post.
    engine::Transform* board = nullptr;

    // 0 flat .. 1 upright.
    float up = 0.0f;

private:
    void Apply();
};

}  // namespace Tutorial
