#pragma once
#include "engine/render/Camera.h"
#include "foundation/Singleton.h"

namespace Game {

// Jitters the battle camera briefly for explosions.
class CameraShake : public SceneSingleton<CameraShake> {
public:
    void Awake() override;
    // Stops a shake still running and starts a new one.
    void CreateShake(float power, float duration, bool isResetPosition);
    bool IsShaking() const { return IsRunning(shake_); }

    engine::Vec3 startPos{0.0f};
    float cameraDepth = 0.0f;
    engine::Camera* cam = nullptr;

private:
    engine::Routine Shake(float power, float duration, bool isResetPosition);
    engine::RoutineHandle shake_;
};

}  // namespace Game
