#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace GameWeapons {

class ShellPool;

// A spent case: thrown out with a random push and spin on a simple arc that
// stops on the ground, then fades and goes back to its pool. Pure decoration:
// it has no body or collider, so nothing in the battle can meet it.
class ShellEject : public engine::Component {
public:
    float forceMin = 1.0f;
    float forceMax = 2.0f;
    float lifeTime = 2.0f;
    float fadeTime = 1.0f;
    // The push is an impulse on a case of this mass (kg).
    float mass = 0.05f;
    // Height of the case's centre when it lies on the ground.
    float restHeight = 0.015f;

    // `pool` takes the case back when it has faded; without one it is destroyed.
    void SetShell(engine::Vec3 ejectDirection, ShellPool* pool = nullptr);
    bool IsFlying() const { return isFlying_; }

    void Update() override;

private:
    void Finish();

    engine::Vec3 velocity_{0.0f};
    engine::Vec3 spinAxis_{0.0f, 1.0f, 0.0f};
    float spinSpeed_ = 0.0f;
    float age_ = 0.0f;
    bool isFlying_ = false;
    bool isActive_ = false;
    bool hasColour_ = false;
    engine::Color colour_{1.0f};
    engine::Ref<ShellPool> pool_;
};

}  // namespace GameWeapons
