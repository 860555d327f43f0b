#pragma once
#include <functional>

#include "hero/BaseInputControl.h"

namespace HeroControl {

// Steering by an on-screen stick shown where the steering finger came down. The
// stick's base and knob are screen positions; the joystick panel draws them.
class JoystickControl : public BaseInputControl {
public:
    // Knob size in pixels per axis; also the stick's radius.
    engine::Vec2 handleSizeDelta{60.0f, 60.0f};
    engine::Vec2 joystickPosition{0.0f};
    engine::Vec2 handlePosition{0.0f};
    bool isJoystickVisible = false;
    engine::Vec2 joystickDirection{0.0f};
    engine::Vec2 handleDirection{0.0f};
    bool isDynamicJoystic = false;
    // Told after every change of the stick (the joystick panel moves its images).
    std::function<void(const JoystickControl&)> onJoystickChanged;

    void Move(bool isMove, engine::Vec3 touchPosition) override;
    void SetControlTypeEnable() override;

private:
    void SetHandlePosition(engine::Vec2 finger);
};

}  // namespace HeroControl
