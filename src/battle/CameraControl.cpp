#include "battle/CameraControl.h"

#include <cmath>

#include "battle/ViewFit.h"
#include "engine/core/Engine.h"
#include "engine/ui/Widget.h"
#include "foundation/Constants.h"
#include "navigation/AreaData.h"

namespace Game {

using Constants::AreaConstants;
using engine::Vec2;
using engine::Vec3;

namespace {
// cos(90 - view angle): how much the 60 degree pitch stretches the visible depth.
float DepthCos() { return std::cos((90.0f - AreaConstants::CAMERA_DEFAULT_VIEW_ANGLE) * engine::DEG2RAD); }
}  // namespace

void CameraControl::Awake() {
    SceneSingleton<CameraControl>::Awake();
    if (IsDuplicate()) return;
    if (cam == nullptr) cam = GetGameObject().GetComponentInChildren<engine::Camera>(true);
    isDrawGizmos = false;
    isDrawSafeAreaLines = false;
    SetCameraAngle();
}

void CameraControl::SetCameraAngle() {
    GetTransform().SetRotation(engine::Euler(Vec3(AreaConstants::CAMERA_DEFAULT_VIEW_ANGLE, 0.0f, 0.0f)));
}

void CameraControl::SetCameraOrthographicSize() {
    const float w = static_cast<float>(GetEngine().ScreenWidth());
    const float h = static_cast<float>(GetEngine().ScreenHeight());
    float s = 0.5f * std::sqrt(AreaConstants::AREA_DEFAULT_SIZE * h / w * DepthCos());
    areaOrthographicSize = s;
    if (cam != nullptr) cam->orthographicSize = s;
    Vec2 d = GetAreaDimension();
    areaWidth = d.x;
    areaHeight = d.y;
}

Vec2 CameraControl::GetAreaDimension() const {
    const float w = static_cast<float>(GetEngine().ScreenWidth());
    const float h = static_cast<float>(GetEngine().ScreenHeight());
    return Vec2(2.0f * areaOrthographicSize * w / h, 2.0f * areaOrthographicSize / DepthCos());
}

Vec2 CameraControl::AreaDimensionForScreen(int width, int height) {
    if (width <= 0 || height <= 0) return Vec2(0.0f);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float s = 0.5f * std::sqrt(AreaConstants::AREA_DEFAULT_SIZE * h / w * DepthCos());
    return Vec2(2.0f * s * w / h, 2.0f * s / DepthCos());
}

Vec2 CameraControl::GetObstacleAreaDimension() const {
    Vec2 d = GetAreaDimension();
    return Vec2(d.x, d.y + 4.0f * Constants::PathConstants::NODE_RADIUS);
}

void CameraControl::CreateBorders(const BorderPositions& p) {
    borders_ = p;
    isBordersSet_ = true;
    const Vec2 area = AStar::AreaData::Instance() != nullptr ? AStar::AreaData::Instance()->AreaDimension : GetAreaDimension();
    const Vec3 horizontalHigh(area.x + 3.0f, 3.0f, 1.0f), horizontalLow(area.x + 3.0f, 0.5f, 1.0f);
    const Vec3 verticalHigh(1.0f, 3.0f, area.y + 3.0f), verticalLow(1.0f, 0.5f, area.y + 3.0f);
    // A high wall one unit outwards and a low one on the line itself, per side.
    CreateBorder(p.BOTTOM + Vec3(0, 0, -1), horizontalHigh);
    CreateBorder(p.BOTTOM, horizontalLow);
    CreateBorder(p.TOP + Vec3(0, 0, 1), horizontalHigh);
    CreateBorder(p.TOP, horizontalLow);
    CreateBorder(p.LEFT + Vec3(-1, 0, 0), verticalHigh);
    CreateBorder(p.LEFT, verticalLow);
    CreateBorder(p.RIGHT + Vec3(1, 0, 0), verticalHigh);
    CreateBorder(p.RIGHT, verticalLow);
}

void CameraControl::SetCameraSafeAreaPositionFix() {
    const int w = GetEngine().ScreenWidth();
    const int h = GetEngine().ScreenHeight();
    fittedWidth_ = w;
    fittedHeight_ = h;
    if (!isBordersSet_ || cam == nullptr || w <= 0 || h <= 0) return;
    // The inner faces of the low walls (one unit thick) bound where anyone stands.
    const float pitch = AreaConstants::CAMERA_DEFAULT_VIEW_ANGLE * engine::DEG2RAD;
    const float upY = std::cos(pitch), upZ = std::sin(pitch);
    ViewFit::Field field;
    field.uMin = borders_.LEFT.x + 0.5f;
    field.uMax = borders_.RIGHT.x - 0.5f;
    field.vMin = (borders_.BOTTOM.z + 0.5f) * upZ;
    field.vMax = soldierTop * upY + (borders_.TOP.z - 0.5f) * upZ;
    std::vector<engine::UIRect> blocked;
    for (const engine::Widget* widget : interfaceWidgets) {
        if (widget != nullptr) blocked.push_back(widget->ScreenRect());
    }
    const Vec2 screen(static_cast<float>(w), static_cast<float>(h));
    // A few pixels between a head and the bar above it.
    const float margin = 0.006f * std::min(screen.x, screen.y);
    const ViewFit::Result fit = ViewFit::Fit(screen, field, blocked, margin, areaOrthographicSize);
    cam->orthographicSize = fit.orthographicSize;
    // The rig turns about its own position, so moving it along the view's right and up
    // axes slides the picture without changing what the camera looks along.
    GetTransform().SetPosition(Vec3(fit.centre.x, fit.centre.y * upY, fit.centre.y * upZ));
}

void CameraControl::Update() {
    // A window resized in mid-battle: fit the same field to the new shape.
    if (!isBordersSet_ || follow_) return;
    if (GetEngine().ScreenWidth() != fittedWidth_ || GetEngine().ScreenHeight() != fittedHeight_)
        SetCameraSafeAreaPositionFix();
}

void CameraControl::CreateBorder(const Vec3& createPos, const Vec3& scale) {
    if (!borderTemplate) return;
    engine::Object& border = GetEngine().Instantiate(*borderTemplate, createPos, engine::QUAT_IDENTITY, borderParent);
    border.GetTransform().SetLocalScale(scale);
}

void CameraControl::HeroDeath(engine::Transform& heroBody) {
    // Stopping the old routine first keeps two of them from pulling at the same camera.
    StopRoutine(follow_);
    follow_ = StartRoutine(FollowBody(engine::Ref<engine::Object>(&heroBody.GetGameObject())));
}

engine::Routine CameraControl::FollowBody(engine::Ref<engine::Object> body) {
    for (;;) {
        if (engine::Object* b = body.Get()) {
            // Each frame covers this share of the remaining way, 10% for a 0.1 s frame, so the
            // motion slows down near the goal. The cap of 1 keeps a long frame from overshooting.
            float t = std::min(GetTime().deltaTime, 1.0f);
            Vec3 goal = b->GetTransform().Position() + Vec3(0.0f, 5.0f, -2.5f);
            Vec3 p = GetTransform().Position();
            GetTransform().SetPosition(p + (goal - p) * t);
            if (cam != nullptr) cam->orthographicSize += (5.0f - cam->orthographicSize) * t;
        }
        co_await engine::WaitNextFrame();
    }
}

}  // namespace Game
