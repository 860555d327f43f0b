/*
 * Turns a finger position into stick state and then into a walking target. Move takes the base
 * from the steering touch, places the knob, derives the directions, tells the listener and last
 * starts or stops the walk.
 */
#include "hero/JoystickControl.h"

#include <cmath>

#include "engine/core/Object.h"

namespace HeroControl {

using engine::Vec2;
using engine::Vec3;

void JoystickControl::SetControlTypeEnable() {
    if (IsSwipe(selectedControlType)) {
        SetEnabled(false);
        return;
    }
    isDynamicJoystic = selectedControlType == Constants::ControlTypes::JOYSTICK_DYNAMIC;
}

void JoystickControl::SetHandlePosition(Vec2 finger) {
    if (isDynamicJoystic) {
        handlePosition = finger;
        return;
    }
    Vec2 d = finger - joystickPosition;
    // The test is a box per axis: with size 60, a finger at (50, 50) is accepted as it is, while
    // one at (120, 0) puts the knob at (60, 0).
    if (std::abs(d.x) < handleSizeDelta.x && std::abs(d.y) < handleSizeDelta.y) {
        handlePosition = finger;
    } else {
        float len = glm::length(d);
        Vec2 dir = len > 1e-5f ? d / len : Vec2(0.0f);
        handlePosition = joystickPosition + dir * handleSizeDelta;
    }
}

void JoystickControl::Move(bool isMove, Vec3 touchPosition) {
    for (const TouchData& data : touchDatas) {
        if (data.IS_MOVE) joystickPosition = data.TOUCH_START_POS;
    }
    Vec2 finger(touchPosition.x, touchPosition.y);
    SetHandlePosition(finger);
    Vec2 offset = handlePosition - joystickPosition;
    joystickDirection = offset / handleSizeDelta;
    float len = glm::length(offset);
    handleDirection = len > 1e-5f ? offset / len : Vec2(0.0f);
    if (isDynamicJoystic) {
        float magnitude = glm::length(joystickDirection);
        if (magnitude > 1.0f) {
            // The base follows a finger that runs past the rim.
            joystickPosition += (magnitude - 1.0f) * offset;
            // The next Move reloads the base from the touch start, so the shifted base must be
            // stored there or it would be lost.
            for (TouchData& data : touchDatas) {
                if (data.IS_MOVE) data.TOUCH_START_POS = joystickPosition;
            }
        }
    }
    isJoystickVisible = isMove;
    if (onJoystickChanged) onJoystickChanged(*this);

    // The stick is already updated and drawn here; only the walk is held back.
    if (isMultitouchShotWait) return;
    if (isMove) {
        Vec3 hero = GetTransform().Position();
        // Screen y steers along world z.
        StartMoving(hero + Vec3(0.5f * joystickDirection.x, 0.0f, 0.5f * joystickDirection.y));
    } else {
        StopMoving();
    }
}

}  // namespace HeroControl
