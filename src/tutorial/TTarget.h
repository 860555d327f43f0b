#pragma once
#include "engine/core/Component.h"
#include "weapons/IDeath.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace Tutorial {

// A pop-up target of the training ground. Bullets and blasts reach it through
// the same death interface as a soldier; it falls once and counts once.
class TTarget : public engine::Component, public GameWeapons::IDeath {
public:
    void Awake() override;
    void ShowTarget(bool isShow);
    void Death(Constants::BulletTypes bulletType) override;

    bool IsShown() const { return isShown_; }

    // Boolean parameter "IsShow".
    engine::Animator* anim = nullptr;
    // Takes hits only while the target stands.
    engine::Collider* collider = nullptr;
    bool isDeath = false;

private:
    bool isShown_ = false;
};

}  // namespace Tutorial
