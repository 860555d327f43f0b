/*
 * Sets up the battle camera and the walls around the area, and moves the camera at the hero's
 * death. SetCameraOrthographicSize picks the view size from the screen shape, and GetAreaDimension
 * turns the camera's current size back into ground width and depth, so its result changes with
 * that size. HeroDeath hands the camera to a routine that changes both position and view size.
 */
#include "battle/CameraControl.h"

#include <cmath>

#include "engine/core/Engine.h"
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
    // Solved from width times depth: (2s * w / h) * (2s / DepthCos()) equals AREA_DEFAULT_SIZE. On
    // a 2:1 screen with an area of 200, s is 0.5 * sqrt(200 * 0.5 * 0.866) = 4.65, which shows
    // about 18.6 by 10.7 units of ground.
    float s = 0.5f * std::sqrt(AreaConstants::AREA_DEFAULT_SIZE * h / w * DepthCos());
    if (cam != nullptr) cam->orthographicSize = s;
    Vec2 d = GetAreaDimension();
    areaWidth = d.x;
    areaHeight = d.y;
}

Vec2 CameraControl::GetAreaDimension() const {
    const float w = static_cast<float>(GetEngine().ScreenWidth());
    const float h = static_cast<float>(GetEngine().ScreenHeight());
    const float s = cam != nullptr ? cam->orthographicSize : 0.0f;
    return Vec2(2.0f * s * w / h, 2.0f * s / DepthCos());
}

Vec2 CameraControl::GetObstacleAreaDimension() const {
    Vec2 d = GetAreaDimension();
    return Vec2(d.x, d.y + 4.0f * Constants::PathConstants::NODE_RADIUS);
}

void CameraControl::CreateBorders(const BorderPositions& p) {
    const Vec2 area = AStar::AreaData::Instance() != nullptr ? AStar::AreaData::Instance()->AreaDimension : GetAreaDimension();
    // Three units longer than the area, which is 1.5 past each end for a unit-sized template, so
    // that the walls overlap at the corners.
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
