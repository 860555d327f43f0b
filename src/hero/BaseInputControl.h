#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/Touch.h"
#include "foundation/Enums.h"

namespace engine {
class Input;
}

namespace HeroControl {

class AnimationControl;
class Movement;
class WeaponControl;

// One tracked finger.
struct TouchData {
    bool IS_EMPTY = true;
    int FINGER_ID = -1;
    bool IS_MOVE = false;
    engine::Vec2 TOUCH_START_POS{0.0f};
    engine::Vec2 TOUCH_CURRENT_POS{0.0f};
};

// Touch steering and tap firing shared by the swipe and joystick schemes: two
// tracked fingers, one steers while the other taps.
class BaseInputControl : public engine::Component {
public:
    // Squared pixels a finger must travel before it counts as a drag (45 px).
    static constexpr int SWIPE_SENSITIVITY = 2025;
    static constexpr float MULTITOUCH_SHOT_WAIT_TIME = 0.125f;
    static constexpr float TAP_RAY_LENGTH = 100.0f;

    uint32_t layerTouchControlPanel = 0;
    Constants::ControlTypes selectedControlType = Constants::ControlTypes::JOYSTICK_DYNAMIC;
    std::array<TouchData, 2> touchDatas{};
    int touchCount = 0;
    bool isMoving = false;
    bool isMultitouchShotWait = false;
    engine::Vec3 targetPos{0.0f};

    bool IsShooting = false;
    bool IsGrenadeThrow = false;
    bool IsPause = false;

    void Awake() override;
    void Update() override;

    virtual void Move(bool isMove, engine::Vec3 touchPosition) = 0;
    // Disables this component unless it is the chosen scheme.
    virtual void SetControlTypeEnable() = 0;

    bool IsMoveable() const { return !IsShooting && !IsGrenadeThrow; }
    void WarOver();
    // Sets targetPos to the touch-plane point under a screen position (the origin on a miss).
    void SetTargetPos(engine::Vec2 screenPosition);

    // The scheme the hero uses for a control type.
    static bool IsSwipe(Constants::ControlTypes type) { return type == Constants::ControlTypes::SWIPE; }

protected:
    void TouchBegin(const engine::Touch& touch);
    void MoveTouch(int current, int other, engine::Vec2 position);
    void TouchUp(int current, int other, engine::Vec2 position);
    void ReleaseLiftedFingers(const engine::Input& input);
    void Shot(engine::Vec2 touchPosition);
    void StartMoving(engine::Vec3 target);
    void StopMoving();

    AnimationControl* anim_ = nullptr;
    Movement* movement_ = nullptr;
    WeaponControl* weaponControl_ = nullptr;
};

}  // namespace HeroControl
