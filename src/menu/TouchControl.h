#pragma once
// Touches on the globe: one finger drags it round (after 20 pixels), two fingers
// pinch the camera in or out, a lift without a drag taps a country. The desktop's
// mouse is finger 0; its wheel zooms as a pinch would. A gesture that starts over
// a button is left to the button until the finger lifts.
#include "engine/core/Math.h"
#include "foundation/Singleton.h"

namespace Menu {

class GlobeCamera;

class TouchControl : public SceneSingleton<TouchControl> {
public:
    static constexpr float SWIPE_SENSITIVITY = 400.0f;
    static constexpr float CAM_ZOOM_DISTANCE_MAX = 12.0f;
    static constexpr float CAM_ZOOM_DISTANCE_MIN = 3.8f;
    static constexpr float CAM_DISTANCE_LENGHT = CAM_ZOOM_DISTANCE_MAX - CAM_ZOOM_DISTANCE_MIN;
    // How far a tap may land from a small country's flag and still pick it, in pixels.
    static constexpr float MARKER_PICK_PIXELS = 22.0f;
    float panSpeedMax = 0.2f;
    float panSpeedMin = 0.02f;
    // Share of the zoom range one wheel notch moves.
    float wheelStep = 0.06f;

    GlobeCamera* globeCamera = nullptr;
    float SCREEN_ASPECT = 0.0f;

    bool isPinchZoom = false;
    bool isPan = false;
    bool isTouched = false;
    bool isSingleTouchAvailable = true;
    engine::Vec2 touchStartPos{0.0f};
    bool hasTouchStart = false;
    float panSpeed = 0.0f;
    float camStartDistanceY = 0.0f;
    float distanceBetweenTouchesStart = 0.0f;
    float zoomAmount = 0.0f;
    bool IsDisableTouch = false;

    void Start() override;
    void Update() override;

    // The target country (0..99) under a screen point, or -1: small countries by
    // their flag first, then the globe's id raster under the ray.
    int PickCountry(engine::Vec2 screenPosition) const;

private:
    void Pinch();
    void SingleTouch();
    void Wheel(float notches);
    bool OverUI(engine::Vec2 p) const;
};

}  // namespace Menu
