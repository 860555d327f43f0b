/*
 * Sorts touches into steering and tapping and turns a tap into an aimed shot. Each frame Update
 * matches touches to two finger slots by id: a finger that travels far enough becomes the steering
 * finger, and one that lifts without doing so fires at the lift point. The derived scheme decides
 * in Move what steering means and can use StartMoving and StopMoving to drive movement and
 * animation together. A shot sets IsShooting, turns the hero, fires the weapon and then leaves it
 * to the animation routine to clear the flag.
 */
#include "hero/BaseInputControl.h"

#include "data/DefaultDataControl.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISystem.h"
#include "hero/AnimationControl.h"
#include "hero/Movement.h"
#include "hero/WeaponControl.h"

namespace HeroControl {

using engine::TouchPhase;
using engine::Vec2;
using engine::Vec3;

void BaseInputControl::Awake() {
    anim_ = GetComponent<AnimationControl>();
    movement_ = GetComponent<Movement>();
    weaponControl_ = GetComponent<WeaponControl>();
    touchDatas = {};
    // Must be read before SetControlTypeEnable, which decides by the chosen type whether this
    // component stays on.
    selectedControlType = GameData::DefaultDataControl::Instance().ControlType;
    SetControlTypeEnable();
}

// Handles the touches in order, then repeats the steering command for a held finger. A touch over
// the interface ends the frame early, so touches before it in the list have been handled while
// later ones and the repeated steering are skipped.
void BaseInputControl::Update() {
    if (IsPause) return;
    engine::Input* input = engine::Input::Of(GetEngine());
    if (input == nullptr) return;
    const engine::UISystem* ui = engine::UISystem::Of(GetEngine());
    touchCount = input->TouchCount();
    for (const engine::Touch& touch : input->Touches()) {
        // A finger on a button or panel belongs to the interface: nothing else this frame.
        if (ui != nullptr && (ui->IsFingerOverUI(touch.fingerId) || ui->IsPointerOverUI(touch.position))) {
            ReleaseLiftedFingers(*input);
            return;
        }
        switch (touch.phase) {
            case TouchPhase::ENDED:
            case TouchPhase::CANCELLED:
                // An empty slot has the id -1, so a finger that was never given a slot, such as
                // one that went down on a button and slid off, matches neither.
                if (touch.fingerId == touchDatas[0].FINGER_ID) {
                    TouchUp(0, 1, touch.position);
                } else if (touch.fingerId == touchDatas[1].FINGER_ID) {
                    TouchUp(1, 0, touch.position);
                }
                break;
            case TouchPhase::MOVED:
                if (touch.fingerId == touchDatas[0].FINGER_ID) {
                    MoveTouch(0, 1, touch.position);
                } else if (touch.fingerId == touchDatas[1].FINGER_ID) {
                    MoveTouch(1, 0, touch.position);
                }
                break;
            case TouchPhase::BEGAN:
                TouchBegin(touch);
                break;
            case TouchPhase::STATIONARY:
                break;
        }
    }
    for (const TouchData& data : touchDatas) {
        // Sent every frame and not just on movement, so a finger held still keeps steering.
        // MoveTouch lets only one slot have IS_MOVE, so at most one command goes out.
        if (data.IS_MOVE) Move(true, Vec3(data.TOUCH_CURRENT_POS.x, data.TOUCH_CURRENT_POS.y, 0.0f));
    }
}

// A steering finger that lifts over the interface still lets go, or the hero would
// walk on after it; lifting over a button fires nothing.
void BaseInputControl::ReleaseLiftedFingers(const engine::Input& input) {
    for (const engine::Touch& touch : input.Touches()) {
        if (touch.phase != TouchPhase::ENDED && touch.phase != TouchPhase::CANCELLED) continue;
        for (TouchData& data : touchDatas) {
            // Fingers that Update already handled this frame were reset by TouchUp and are passed
            // over here, so they are not released twice.
            if (data.IS_EMPTY || data.FINGER_ID != touch.fingerId) continue;
            if (data.IS_MOVE) Move(false, Vec3(0.0f));
            data = TouchData{};
        }
    }
}

// Takes the first empty slot. The finger counts as a possible tap until MoveTouch finds that it
// has travelled far enough.
void BaseInputControl::TouchBegin(const engine::Touch& touch) {
    for (TouchData& data : touchDatas) {
        if (data.IS_EMPTY) {
            data.IS_EMPTY = false;
            data.FINGER_ID = touch.fingerId;
            data.IS_MOVE = false;
            data.TOUCH_START_POS = touch.position;
            data.TOUCH_CURRENT_POS = touch.position;
            return;
        }
    }
    // A third finger does nothing.
}

void BaseInputControl::MoveTouch(int current, int other, Vec2 position) {
    if (touchDatas[other].IS_MOVE) return;  // only one finger steers
    TouchData& data = touchDatas[current];
    // Measured from where the finger went down, not from the last frame, so a slow drag also adds
    // up to a swipe.
    Vec2 d = position - data.TOUCH_START_POS;
    // Compares squared lengths and so needs no square root. A move of 30 by 40 pixels gives 900 +
    // 1600 = 2500, above 2025, and steers; exactly 45 pixels does not. If a steering finger comes
    // back inside the limit, it keeps steering with its last outer position.
    if (glm::dot(d, d) > static_cast<float>(SWIPE_SENSITIVITY)) {
        data.IS_MOVE = true;
        data.TOUCH_CURRENT_POS = position;
    }
}

// Ends the finger in slot current; other is only checked to see whether the hero is being steered
// during the tap.
void BaseInputControl::TouchUp(int current, int other, Vec2 position) {
    TouchData& data = touchDatas[current];
    if (data.IS_MOVE) {
        data.IS_MOVE = false;
        Move(false, Vec3(0.0f));
    } else {
        Shot(position);
        if (touchDatas[other].IS_MOVE) {
            isMultitouchShotWait = true;
            // Drops the pending reset of an earlier tap, so a quick second tap gets the full 0.125
            // s and is not cut short. The flag is raised even when Shot refused to fire.
            CancelInvoke("MultitouchShotWait");
            Invoke("MultitouchShotWait", MULTITOUCH_SHOT_WAIT_TIME, [this] { isMultitouchShotWait = false; });
        }
    }
    data = TouchData{};
}

// A tap is dropped during a grenade throw or while the weapon cannot fire. Once IsShooting is set,
// each path has to clear it again, or IsMoveable would stay false.
void BaseInputControl::Shot(Vec2 touchPosition) {
    if (IsGrenadeThrow) return;
    if (weaponControl_ != nullptr && !weaponControl_->IsFireAvailable) return;
    IsShooting = true;
    SetTargetPos(touchPosition);
    if (movement_ == nullptr) {
        IsShooting = false;
        return;
    }
    // The callback keeps its own copy, so a later tap that rewrites targetPos does not redirect
    // this shot.
    Vec3 target = targetPos;
    movement_->Turn(target, [this, target](bool) {
        // The weapon may refuse even after the turn. Only an accepted shot starts the animation,
        // whose routine then clears IsShooting; without a shot or an animation component it is
        // cleared here.
        if (weaponControl_ != nullptr && weaponControl_->Shot(target)) {
            if (anim_ != nullptr) {
                anim_->Shot();
            } else {
                IsShooting = false;
            }
        } else {
            IsShooting = false;
        }
    });
}

void BaseInputControl::SetTargetPos(Vec2 screenPosition) {
    // Reset first, so a missing camera or a missed ray gives the origin and not the point of the
    // previous tap.
    targetPos = Vec3(0.0f);
    engine::Camera* camera = engine::Camera::Main(GetEngine());
    if (camera == nullptr) return;
    engine::Ray ray = camera->ScreenPointToRay(screenPosition);
    engine::RaycastHit hit;
    // Only the touch panel layers are tested, up to 100 units away, and trigger colliders count as
    // hits.
    if (engine::Physics::Raycast(ray.origin, ray.direction, hit, TAP_RAY_LENGTH, layerTouchControlPanel,
                                 engine::QueryTriggerInteraction::COLLIDE)) {
        targetPos = hit.point;
    }
}

void BaseInputControl::StartMoving(Vec3 target) {
    if (movement_ != nullptr) movement_->MoveControl(target, true);
    isMoving = true;
    if (anim_ != nullptr) anim_->Move(true);
}

void BaseInputControl::StopMoving() {
    isMoving = false;
    if (anim_ != nullptr) anim_->Move(false);
    if (movement_ != nullptr) movement_->MoveControl(Vec3(0.0f), false);
}

// Pausing stops Update, so a lifted steering finger would no longer be noticed; the explicit stop
// keeps the hero from walking on.
void BaseInputControl::WarOver() {
    IsPause = true;
    Move(false, Vec3(0.0f));
}

}  // namespace HeroControl
