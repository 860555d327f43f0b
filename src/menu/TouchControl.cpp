#include "menu/TouchControl.h"

#include <cmath>

#include <glm/gtx/norm.hpp>

#include "data/CountriesDataControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/GlobeSurface.h"
#include "engine/ui/UISystem.h"
#include "foundation/GameConstants.h"
#include "menu/GlobeAtlas.h"
#include "menu/GlobeCamera.h"
#include "menu/GlobeControl.h"
#include "menu/GlobeFlags.h"

namespace Menu {

using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;

void TouchControl::Start() {
    const auto w = static_cast<float>(GetEngine().ScreenWidth());
    const auto h = static_cast<float>(GetEngine().ScreenHeight());
    SCREEN_ASPECT = std::sqrt(w * w + h * h);
}

bool TouchControl::OverUI(Vec2 p) const {
    const engine::UISystem* ui = engine::UISystem::Of(GetEngine());
    return ui != nullptr && ui->IsPointerOverUI(p);
}

void TouchControl::Update() {
    if (IsDisableTouch || globeCamera == nullptr || globeCamera->cam == nullptr) return;
    const engine::Input* input = engine::Input::Of(GetEngine());
    if (input == nullptr) return;
    const int count = input->TouchCount();
    if (count == 2) {
        Pinch();
    } else if (count == 1 && !isPinchZoom) {
        SingleTouch();
    } else if (count == 0 && input->ScrollDelta() != 0.0f) {
        Wheel(input->ScrollDelta());
    }
    if (count == 2) {
        const Touch& a = input->GetTouch(0);
        const Touch& b = input->GetTouch(1);
        auto over = [](const Touch& t) { return t.phase == TouchPhase::ENDED || t.phase == TouchPhase::CANCELLED; };
        if (over(a) || over(b)) isPinchZoom = false;
    } else if (count == 0) {
        isPinchZoom = false;
    }
}

void TouchControl::Pinch() {
    const engine::Input& input = *engine::Input::Of(GetEngine());
    const Touch& a = input.GetTouch(0);
    const Touch& b = input.GetTouch(1);
    if (OverUI(a.position) || OverUI(b.position)) return;
    const float distance = glm::distance(a.position, b.position);
    if (!isPinchZoom) {
        isPan = false;
        camStartDistanceY = globeCamera->Distance();
        distanceBetweenTouchesStart = distance;
        isPinchZoom = true;
        globeCamera->TouchingGlobe();
    }
    if (a.phase == TouchPhase::MOVED || b.phase == TouchPhase::MOVED) {
        zoomAmount = (distanceBetweenTouchesStart - distance) * CAM_DISTANCE_LENGHT / SCREEN_ASPECT;
        const float d = camStartDistanceY + zoomAmount;
        if (CAM_ZOOM_DISTANCE_MIN < d && d < CAM_ZOOM_DISTANCE_MAX) globeCamera->SetDistance(d);
    }
}

void TouchControl::Wheel(float notches) {
    globeCamera->TouchingGlobe();
    const float d = globeCamera->Distance() - notches * wheelStep * CAM_DISTANCE_LENGHT;
    // Like a pinch, the limits themselves are never reached.
    const float eps = 1e-3f;
    globeCamera->SetDistance(std::clamp(d, CAM_ZOOM_DISTANCE_MIN + eps, CAM_ZOOM_DISTANCE_MAX - eps));
}

void TouchControl::SingleTouch() {
    const engine::Input& input = *engine::Input::Of(GetEngine());
    const Touch& t = input.GetTouch(0);
    if (t.phase == TouchPhase::BEGAN) {
        isTouched = true;
        hasTouchStart = false;
    }
    // A finger over a button belongs to the button until it lifts.
    if (OverUI(t.position)) isSingleTouchAvailable = false;
    if (t.phase == TouchPhase::MOVED && isSingleTouchAvailable) {
        if (!hasTouchStart) {
            touchStartPos = t.position - t.deltaPosition;
            hasTouchStart = true;
        }
        if (!isPan && glm::distance2(t.position, touchStartPos) > SWIPE_SENSITIVITY) {
            isPan = true;
            panSpeed = panSpeedMin + (globeCamera->Distance() - CAM_ZOOM_DISTANCE_MIN) * (panSpeedMax - panSpeedMin) /
                                         CAM_DISTANCE_LENGHT;
        }
        if (isPan) {
            globeCamera->TouchingGlobe();
            globeCamera->SetYawPitch(globeCamera->Yaw() + (t.position.x - touchStartPos.x) * panSpeed,
                                     globeCamera->Pitch() + (t.position.y - touchStartPos.y) * panSpeed);
            touchStartPos = t.position;
        }
    }
    if (t.phase == TouchPhase::ENDED) {
        if (!isPan && !isPinchZoom && isSingleTouchAvailable) {
            const int index = PickCountry(t.position);
            if (index >= 0) globeCamera->ShowTarget(index);
        }
        isSingleTouchAvailable = true;
        isPan = false;
        isTouched = false;
        hasTouchStart = false;
    } else if (t.phase == TouchPhase::CANCELLED) {
        isSingleTouchAvailable = true;
        isPan = false;
        isTouched = false;
        hasTouchStart = false;
    }
}

int TouchControl::PickCountry(Vec2 screen) const {
    const engine::Camera* cam = globeCamera != nullptr ? globeCamera->cam : nullptr;
    const GlobeControl* gc = globeCamera != nullptr ? globeCamera->globeControl : nullptr;
    if (cam == nullptr || gc == nullptr || gc->globe == nullptr) return -1;
    const GlobeAtlas& atlas = gc->atlas != nullptr ? *gc->atlas : GlobeAtlas::Default();
    const auto& cdc = GameData::CountriesDataControl::Instance();
    auto target = [&cdc](const std::string& name) {
        const int i = cdc.GetCountryIndexFromName(name, false);
        return i >= 0 && i < Constants::GameConstants::TOTAL_TARGET_COUNTRY ? i : -1;
    };
    // Countries too small for the raster are picked by their flags: a tap right on
    // one wins, a tap a little beside one wins only over the sea or a non-target.
    float nearest2 = 1e30f;
    int nearestIndex = -1;
    if (const GlobeFlags* flags = gc->globeFlags) {
        for (const AtlasCountry& c : atlas.Countries()) {
            if (!c.markerPick) continue;
            const int i = target(c.name);
            auto it = flags->allFlags.find(c.name);
            if (i < 0 || it == flags->allFlags.end() || !flags->IsSeen(c.name)) continue;
            const engine::Vec3 s = cam->WorldToScreenPoint(it->second->GetTransform().Position());
            if (s.z <= 0.0f) continue;
            const float d2 = glm::distance2(Vec2(s), screen);
            if (d2 < nearest2) {
                nearest2 = d2;
                nearestIndex = i;
            }
        }
    }
    const float onFlag = MARKER_PICK_PIXELS * 0.4f;
    if (nearestIndex >= 0 && nearest2 <= onFlag * onFlag) return nearestIndex;
    int rasterIndex = -1;
    engine::Vec3 hit;
    if (gc->globe->Raycast(cam->ScreenPointToRay(screen), 100.0f, hit)) {
        if (const AtlasCountry* c = atlas.FindById(gc->globe->IdAtWorldPoint(hit))) rasterIndex = target(c->name);
    }
    if (rasterIndex >= 0) return rasterIndex;
    if (nearestIndex >= 0 && nearest2 <= MARKER_PICK_PIXELS * MARKER_PICK_PIXELS) return nearestIndex;
    return -1;
}

}  // namespace Menu
