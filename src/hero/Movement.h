#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Rigidbody;
}

namespace HeroControl {

class BaseInputControl;

// Walks and turns the hero's kinematic body in the physics step.
class Movement : public engine::Component {
public:
    static constexpr float TURN_TIME = 0.1f;

    engine::Vec3 targetPos{0.0f};
    engine::Vec3 moveVelocity{0.0f};
    engine::Quat moveAngle = engine::QUAT_IDENTITY;
    engine::Vec3 moveDirection{0.0f};
    bool isMove = false;
    float moveSpeedDefault = 0.0f;
    float moveSpeed = 0.0f;
    float rotateSpeed = 15.0f;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void MoveControl(engine::Vec3 target, bool isMoving);
    // Faces the target within TURN_TIME, then calls back with true; a new turn drops the old one.
    void Turn(engine::Vec3 target, std::function<void(bool)> callBack);
    void SetMoveSpeed();
    void SetFastWalk(bool isFastWalk);
    void SetFreezeHero(bool isFreeze, float freezeMultipler);

    BaseInputControl* InputControl() const { return inputControl_; }
    bool IsTurning() const { return IsRunning(turnRoutine_); }

private:
    engine::Routine TurnRoutine(engine::Vec3 target, std::function<void(bool)> callBack);

    BaseInputControl* inputControl_ = nullptr;
    engine::Rigidbody* body_ = nullptr;
    engine::RoutineHandle turnRoutine_;
};

}  // namespace HeroControl
