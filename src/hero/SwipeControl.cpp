/*
 * Turns a dragging finger into a walk; SetTargetPos must run before StartMoving, which is handed
 * targetPos.
 */
#include "hero/SwipeControl.h"

namespace HeroControl {

void SwipeControl::SetControlTypeEnable() {
    if (!IsSwipe(selectedControlType)) SetEnabled(false);
}

void SwipeControl::Move(bool isMove, engine::Vec3 touchPosition) {
    if (isMultitouchShotWait) return;
    if (isMove) {
        SetTargetPos(engine::Vec2(touchPosition.x, touchPosition.y));
        StartMoving(targetPos);
    } else {
        StopMoving();
    }
}

}  // namespace HeroControl
