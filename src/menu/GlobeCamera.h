#pragma once
// The globe camera's rig: this object turns about the world's up axis (yaw), its
// child `insideObject` tilts about its own x axis (pitch), and the camera hangs
// under that at (0, distance, 0) looking at the globe's centre. Flights ease the
// yaw, the pitch and the distance toward a target every frame. Pitch stays within
// `pitchMin`..`pitchMax` (degrees from the north pole) so the view never turns over
// a pole.
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "foundation/Singleton.h"

namespace engine {
class Camera;
class Object;
class Widget;
}  // namespace engine

namespace Menu {

class GlobeControl;
class GlobeFlags;
class TouchControl;

struct Angles {
    float startAngle = 0.0f;
    float targetAngle = 0.0f;
};

class GlobeCamera : public SceneSingleton<GlobeCamera> {
public:
    engine::Widget* buttonResetGlobeCamera = nullptr;
    GlobeControl* globeControl = nullptr;
    GlobeFlags* globeFlags = nullptr;
    TouchControl* touchControl = nullptr;
    engine::Object* insideObject = nullptr;
    engine::Camera* cam = nullptr;
    float moveSpeed = 2.0f;
    float rotateSpeed = 1.0f;
    float pitchMin = 10.0f;
    float pitchMax = 170.0f;
    Angles anglesUpDown;
    Angles anglesRotate;
    engine::Object* dummyResetPos = nullptr;
    // Where the camera rests, relative to the globe's centre (set by the scene).
    engine::Vec3 restPosition{0.0f, 3.0f, -8.5f};

    void Start() override;
    void Update() override;

    void ShowTarget(int countryIndex);
    void ResetCamera();
    void TouchingGlobe();
    // Puts the camera at once at a position relative to the centre (no flight).
    void SetViewAt(const engine::Vec3& position);

    // Yaw of the rig and pitch of the inner pivot, in degrees; the camera's height.
    float Yaw() const { return yaw_; }
    float Pitch() const { return pitch_; }
    float Distance() const;
    void SetYawPitch(float yaw, float pitch);
    void SetDistance(float distance);
    bool IsFlying() const { return flying_; }

    // Vertical field of view for a screen: the portrait rule widened to keep a
    // landscape screen's height as wide as a square one's.
    static float FieldOfViewFor(float aspect);
    static float SignedAngle(const engine::Vec3& from, const engine::Vec3& to, const engine::Vec3& axis);

private:
    void SetAnglesRotate(const engine::Vec3& p);
    void SetAnglesUpDown(const engine::Vec3& p);
    void FlyTo(const engine::Vec3& p);
    void Apply();

    float yaw_ = 0.0f;
    float pitch_ = 90.0f;
    float targetDistance_ = 9.0f;
    bool flying_ = false;
    bool started_ = false;
};

}  // namespace Menu
