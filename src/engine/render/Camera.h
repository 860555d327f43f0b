#pragma once
// A camera component. It looks along its transform's forward (+z) with its up
// as the screen's up. Screen points are in pixels of the engine's screen with
// the origin at the bottom-left corner and y up (as touches are); the z of a
// screen point is the distance in world units in front of the camera.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/render/Ray.h"

namespace engine {

class Engine;

enum class CameraClearFlags { SOLID_COLOR, DEPTH_ONLY, NOTHING };

class Camera : public Component {
public:
    bool orthographic = false;
    // Half the visible height in world units (orthographic).
    float orthographicSize = 5.0f;
    // Vertical field of view in degrees (perspective).
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::SOLID_COLOR;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    // Cameras draw in increasing depth; a later one draws over an earlier one.
    float depth = 0.0f;
    // Layers this camera draws.
    uint32_t cullingMask = Layers::ALL;

    // Screen size in pixels (the engine's) and its width over height.
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    // World to camera space (camera at the origin looking along +z, y up).
    Mat4 WorldToCameraMatrix() const;
    // Camera space to clip space for the given aspect (OpenGL depth range -1..1).
    Mat4 ProjectionMatrix(float aspect) const;
    Mat4 ProjectionMatrix() const { return ProjectionMatrix(Aspect()); }
    Mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * WorldToCameraMatrix(); }

    // The ray from the near plane through a screen point (z is ignored).
    Ray ScreenPointToRay(const Vec3& screen) const;
    Ray ScreenPointToRay(const Vec2& screen) const { return ScreenPointToRay(Vec3(screen, 0.0f)); }
    // Pixels (x, y) and the distance in front of the camera (z); a point behind the
    // camera gets a negative z.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    // The world point at screen (x, y) that lies screen.z in front of the camera.
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    // The same in viewport units: (0, 0) bottom-left, (1, 1) top-right.
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Ray ViewportPointToRay(const Vec2& viewport) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;

    // The enabled, active camera tagged "MainCamera" (first created), or else the
    // enabled, active camera with the lowest depth; null when there is none.
    static Camera* Main(const Engine& engine);
    // Enabled, active cameras in drawing order (depth, then creation order).
    static std::vector<Camera*> AllInDrawOrder(const Engine& engine);
};

}  // namespace engine
