/*
 * Moves the hero in two stages: MoveControl stores a target and a flag, and FixedUpdate then walks
 * the body towards it until the flag is cleared. Turn is separate and works frame by frame on the
 * transform.
 */
#include "hero/Movement.h"

#include "data/HeroDataControl.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/Constants.h"
#include "hero/BaseInputControl.h"

namespace HeroControl {

using engine::Quat;
using engine::Vec3;

namespace {
// The scheme that stayed enabled (swipe or joystick).
BaseInputControl* ActiveInput(const engine::Component& self) {
    for (BaseInputControl* c : self.GetGameObject().GetComponents<BaseInputControl>()) {
        if (c->Enabled()) return c;
    }
    return nullptr;
}
}  // namespace

void Movement::Awake() {
    body_ = GetComponent<engine::Rigidbody>();
    rotateSpeed = Constants::GamePlayConstants::HERO_ROTATION_SPEED;
}

void Movement::Start() {
    // Looked up once, so a scheme enabled after Start is not noticed.
    inputControl_ = ActiveInput(*this);
    SetMoveSpeed();
}

void Movement::SetMoveSpeed() {
    moveSpeedDefault = static_cast<float>(GameData::HeroDataControl::Instance().HERO_DATA.SPEED_CURRENT) /
                       Constants::GameConstants::I2F;
    moveSpeed = moveSpeedDefault;
}

void Movement::SetFastWalk(bool isFastWalk) { moveSpeed = isFastWalk ? 2.0f * moveSpeedDefault : moveSpeedDefault; }

// Like SetFastWalk, this starts from the default speed, so the two replace each other: with a
// default of 4, fast walk gives 8, and a freeze of 0.5 after it gives 2.
void Movement::SetFreezeHero(bool isFreeze, float freezeMultipler) {
    moveSpeed = isFreeze ? freezeMultipler * moveSpeedDefault : moveSpeedDefault;
}

void Movement::MoveControl(Vec3 target, bool isMoving) {
    Vec3 position = body_ != nullptr ? body_->Position() : GetTransform().Position();
    // The target takes the body's height, which keeps the walk level.
    targetPos = Vec3(target.x, position.y, target.z);
    isMove = isMoving;
    if (!isMove) {
        moveVelocity = Vec3(0.0f);
        if (body_ != nullptr) body_->velocity = Vec3(0.0f);
    }
}

void Movement::FixedUpdate() {
    if (!isMove || body_ == nullptr) return;
    if (inputControl_ != nullptr && !inputControl_->IsMoveable()) return;
    const float step = GetTime().fixedDeltaTime;
    Vec3 position = body_->Position();
    moveDirection = engine::NormalizedOrZero(targetPos - position);
    // At the target the direction is zero and gives no heading, so the last angle is kept.
    if (glm::length2(moveDirection) > 0.0f) moveAngle = engine::LookRotation(moveDirection, engine::VEC3_UP);
    moveVelocity = moveDirection * moveSpeed;
    // With a rotateSpeed of 15 and a step of 0.02, each step covers 0.3 of the angle still left.
    body_->MoveRotation(engine::Slerp(body_->Rotation(), moveAngle, step * rotateSpeed));
    body_->MovePosition(position + moveVelocity * step);
}

void Movement::Turn(Vec3 target, std::function<void(bool)> callBack) {
    // A stopped turn never reaches its callback.
    StopRoutine(turnRoutine_);
    turnRoutine_ = StartRoutine(TurnRoutine(target, std::move(callBack)));
}

engine::Routine Movement::TurnRoutine(Vec3 target, std::function<void(bool)> callBack) {
    engine::Transform& t = GetTransform();
    Vec3 position = t.Position();
    Vec3 flat(target.x, position.y, target.z);
    Quat goal = engine::LookRotation(flat - position, engine::VEC3_UP);
    // A target at the hero's own spot has no direction, so the present rotation becomes the goal.
    if (glm::length2(flat - position) < 1e-10f) goal = t.Rotation();
    float elapsed = 0.0f;
    // The small margin stops rounding in the summed frame times from adding one more frame.
    while (elapsed + 1e-6f < TURN_TIME) {
        elapsed += GetTime().deltaTime;
        Quat next = engine::Slerp(t.Rotation(), goal, elapsed / TURN_TIME);
        t.SetRotation(next);
        co_await engine::WaitNextFrame();
    }
    if (callBack) callBack(true);
}

}  // namespace HeroControl
