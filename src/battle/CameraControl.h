#pragma once
#include <cstdint>

#include "battle/BorderPositions.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "foundation/Singleton.h"

namespace Game {

// The battle's fixed orthographic camera, pitched 60 degrees down. It sizes
// itself so that the visible ground has the same area on every screen shape,
// puts up the invisible borders and moves in on the hero's body at death.
class CameraControl : public SceneSingleton<CameraControl> {
public:
    void Awake() override;

    void SetCameraAngle();
    void SetCameraOrthographicSize();
    // Visible ground: x = width, y = depth.
    engine::Vec2 GetAreaDimension() const;
    // The obstacle builder works on a slightly deeper strip.
    engine::Vec2 GetObstacleAreaDimension() const;
    void CreateBorders(const BorderPositions& borderPositions);
    void CreateBorder(const engine::Vec3& createPos, const engine::Vec3& scale);
    // Moves the camera in on the body every frame until the scene ends.
    void HeroDeath(engine::Transform& heroBody);
    void SetCameraSafeAreaPositionFix() {}

    engine::TemplateRef borderTemplate;
    engine::Transform* borderParent = nullptr;
    uint32_t layerGround = 0;
    bool isDrawGizmos = false;
    bool isDrawSafeAreaLines = false;
    engine::Camera* cam = nullptr;
    float areaWidth = 0.0f;
    float areaHeight = 0.0f;

private:
    engine::Routine FollowBody(engine::Ref<engine::Object> body);
    engine::RoutineHandle follow_;
};

}  // namespace Game
