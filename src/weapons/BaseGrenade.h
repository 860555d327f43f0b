#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Rigidbody;
}

namespace GameWeapons {

// Base of thrown things: a ballistic arc to a target under a constant downward force.
class BaseGrenade : public engine::Component {
public:
    static constexpr float SPIN_TORQUE = 1000.0f;

    float gravity = -34.0f;
    float height = 5.0f;
    engine::Vec3 TargetPos{0.0f};
    bool IsThrowed = false;

    void Awake() override;

    // Lets go of the grenade on its arc towards TargetPos.
    void Throw();
    // The exact arc's start velocity: up to `height` above the start, down onto the target.
    engine::Vec3 CalculateLaunchVelocity() const;

protected:
    engine::Rigidbody* body_ = nullptr;
};

}  // namespace GameWeapons
