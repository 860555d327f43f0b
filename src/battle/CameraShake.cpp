/*
 * Shakes the camera by giving it a new random local position each frame until the duration has
 * passed. A new shake stops the running one, so two never write the position at once.
 */
#include "battle/CameraShake.h"

#include "engine/core/Object.h"
#include "foundation/RND.h"

namespace Game {

void CameraShake::Awake() {
    SceneSingleton<CameraShake>::Awake();
    if (IsDuplicate()) return;
    if (cam == nullptr) cam = GetGameObject().GetComponentInChildren<engine::Camera>(true);
    if (cam != nullptr) startPos = cam->GetTransform().LocalPosition();
}

void CameraShake::CreateShake(float power, float duration, bool isResetPosition) {
    StopRoutine(shake_);
    shake_ = StartRoutine(Shake(power, duration, isResetPosition));
}

engine::Routine CameraShake::Shake(float power, float duration, bool isResetPosition) {
    float elapsed = 0.0f;
    while (elapsed < duration) {
        engine::Vec3 r = RND::V3(true);
        // The offset replaces the last one instead of adding to it, so the jitter cannot add up to
        // a drift.
        if (cam != nullptr) cam->GetTransform().SetLocalPosition(engine::Vec3(r.x * power, r.y * power, 0.0f));
        elapsed += GetTime().deltaTime;
        co_await engine::WaitNextFrame();
    }
    if (isResetPosition && cam != nullptr) cam->GetTransform().SetLocalPosition(engine::Vec3(0.0f));
}

}  // namespace Game
