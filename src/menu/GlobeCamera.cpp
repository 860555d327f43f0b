#include "menu/GlobeCamera.h"

#include <algorithm>
#include <cmath>

#include "data/HeroDataControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widget.h"
#include "menu/GlobeControl.h"
#include "menu/GlobeFlags.h"
#include "menu/PanelCountryInfo.h"
#include "menu/PanelSelectTarget.h"

namespace Menu {

using engine::Vec3;

namespace {
constexpr float RAD = 180.0f / 3.14159265358979f;
float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

float GlobeCamera::SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    const float lengths = glm::length(from) * glm::length(to);
    if (lengths < 1e-15f) return 0.0f;
    const float angle = std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)) * RAD;
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -angle : angle;
}

float GlobeCamera::FieldOfViewFor(float aspect) {
    return 33.75f / std::min(std::max(aspect, 0.1f), 1.0f);
}

void GlobeCamera::Start() {
    if (started_) return;
    started_ = true;
    if (cam != nullptr) cam->fieldOfView = FieldOfViewFor(cam->Aspect());
    if (dummyResetPos == nullptr) {
        dummyResetPos = &GetEngine().CreateObject("Globe Camera Reset Pos");
        dummyResetPos->GetTransform().SetPosition(restPosition);
    }
    SetViewAt(dummyResetPos->GetTransform().Position());
}

void GlobeCamera::SetAnglesRotate(const Vec3& p) {
    const Vec3 flat(p.x, 0.0f, p.z);
    const float a = glm::length(flat) < 1e-12f ? 0.0f : SignedAngle(GetTransform().Forward(), flat, engine::VEC3_UP);
    anglesRotate.startAngle = yaw_;
    anglesRotate.targetAngle = yaw_ + a;
}

void GlobeCamera::SetAnglesUpDown(const Vec3& p) {
    const float a = SignedAngle(engine::VEC3_FORWARD, Vec3(p.x, 0.0f, p.z), engine::VEC3_UP);
    const Vec3 q = engine::AngleAxis(a, -engine::VEC3_UP) * p;
    anglesUpDown.startAngle = pitch_;
    anglesUpDown.targetAngle = std::clamp(SignedAngle(engine::VEC3_UP, q, engine::VEC3_RIGHT), pitchMin, pitchMax);
}

void GlobeCamera::SetViewAt(const Vec3& p) {
    SetAnglesRotate(p);
    SetAnglesUpDown(p);
    yaw_ = anglesRotate.targetAngle;
    pitch_ = anglesUpDown.targetAngle;
    targetDistance_ = glm::length(p);
    SetDistance(targetDistance_);
    flying_ = false;
    Apply();
}

void GlobeCamera::SetYawPitch(float yaw, float pitch) {
    yaw_ = std::fmod(yaw, 360.0f);
    pitch_ = std::clamp(pitch, pitchMin, pitchMax);
    Apply();
}

float GlobeCamera::Distance() const {
    return cam != nullptr ? cam->GetTransform().LocalPosition().y : targetDistance_;
}

void GlobeCamera::SetDistance(float distance) {
    if (cam != nullptr) cam->GetTransform().SetLocalPosition(Vec3(0.0f, distance, 0.0f));
}

void GlobeCamera::Apply() {
    GetTransform().SetRotation(engine::AngleAxis(yaw_, engine::VEC3_UP));
    if (insideObject != nullptr) insideObject->GetTransform().SetLocalRotation(engine::AngleAxis(pitch_, engine::VEC3_RIGHT));
}

void GlobeCamera::FlyTo(const Vec3& p) {
    // The rig's yaw is whatever it is now; turn the short way round.
    yaw_ = std::fmod(yaw_, 360.0f);
    SetAnglesRotate(p);
    SetAnglesUpDown(p);
    targetDistance_ = glm::length(p);
    flying_ = true;
}

void GlobeCamera::Update() {
    if (!flying_) return;
    const float dt = GetTime().deltaTime;
    const float k = Clamp01(dt * moveSpeed);
    anglesUpDown.startAngle += (anglesUpDown.targetAngle - anglesUpDown.startAngle) * k;
    anglesRotate.startAngle += (anglesRotate.targetAngle - anglesRotate.startAngle) * k;
    pitch_ = anglesUpDown.startAngle;
    yaw_ = anglesRotate.startAngle;
    const float d = Distance();
    SetDistance(d + (targetDistance_ - d) * Clamp01(dt * rotateSpeed));
    Apply();
    // The easing never arrives: stop once nothing would show.
    if (std::abs(anglesUpDown.targetAngle - pitch_) < 1e-3f && std::abs(anglesRotate.targetAngle - yaw_) < 1e-3f &&
        std::abs(targetDistance_ - Distance()) < 1e-4f)
        flying_ = false;
}

void GlobeCamera::ShowTarget(int countryIndex) {
    if (globeControl == nullptr) return;
    engine::Object* marker = globeControl->SelectCountry(countryIndex);
    if (marker == nullptr) return;
    globeControl->IsRotateGlobe = false;
    FlyTo(marker->GetTransform().Position());
    if (auto* info = PanelCountryInfo::Instance())
        info->ShowPanelCountryInfo(true, countryIndex, globeControl->GlobeStatusCurrent() == Constants::GlobeStatus::ONLINE);
    if (auto* go = PanelSelectTarget::Instance()) go->ShowButtonGoBack(true, countryIndex);
    GameData::HeroDataControl::Instance().SetSelectedCountryIndex(countryIndex);
}

void GlobeCamera::ResetCamera() {
    if (buttonResetGlobeCamera != nullptr) buttonResetGlobeCamera->SetActive(false);
    if (globeControl != nullptr) {
        globeControl->IsRotateGlobe = true;
        globeControl->ResetSelectedCountry();
    }
    if (dummyResetPos != nullptr) FlyTo(dummyResetPos->GetTransform().Position());
    if (auto* info = PanelCountryInfo::Instance()) info->ShowPanelCountryInfo(false, -1, false);
    if (auto* go = PanelSelectTarget::Instance()) go->ShowButtonGoBack(false, -1);
}

void GlobeCamera::TouchingGlobe() {
    flying_ = false;
    if (buttonResetGlobeCamera != nullptr) buttonResetGlobeCamera->SetActive(true);
    if (globeControl != nullptr) globeControl->IsRotateGlobe = false;
}

}  // namespace Menu
