#pragma once
#include <cstdint>
#include <vector>

#include "battle/BorderPositions.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "foundation/Singleton.h"

namespace engine {
class Widget;
}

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
    // The ground a screen of this many pixels shows, as the area is fitted to it.
    static engine::Vec2 AreaDimensionForScreen(int width, int height);
    // The obstacle builder works on a slightly deeper strip.
    engine::Vec2 GetObstacleAreaDimension() const;
    void CreateBorders(const BorderPositions& borderPositions);
    void CreateBorder(const engine::Vec3& createPos, const engine::Vec3& scale);
    // Moves the camera in on the body every frame until the scene ends.
    void HeroDeath(engine::Transform& heroBody);
    // Aims and sizes the view so that every place a soldier can stand, head included,
    // is on screen and clear of the interface widgets; the area itself is not touched.
    // Runs again by itself when the screen changes size.
    void SetCameraSafeAreaPositionFix();
    void Update() override;
    // The orthographic size the battle area was fitted to (the view may show more).
    float AreaOrthographicSize() const { return areaOrthographicSize; }

    engine::TemplateRef borderTemplate;
    engine::Transform* borderParent = nullptr;
    uint32_t layerGround = 0;
    bool isDrawGizmos = false;
    bool isDrawSafeAreaLines = false;
    engine::Camera* cam = nullptr;
    float areaWidth = 0.0f;
    float areaHeight = 0.0f;
    // Widgets drawn over the battle (status bar, pause and weapon buttons).
    std::vector<const engine::Widget*> interfaceWidgets;
    // How high the tallest soldier's head stands above the ground.
    float soldierTop = 1.8f;

private:
    float areaOrthographicSize = 0.0f;
    BorderPositions borders_;
    bool isBordersSet_ = false;
    int fittedWidth_ = 0;
    int fittedHeight_ = 0;
    engine::Routine FollowBody(engine::Ref<engine::Object> body);
    engine::RoutineHandle follow_;
};

}  // namespace Game
