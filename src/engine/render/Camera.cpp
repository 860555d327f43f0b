/*
 * Converts points between world, viewport and screen space, and builds the matrices and rays that
 * match. The viewport methods hold the geometry; the screen methods scale by the pixel size and
 * hand over to them. Orthographic and perspective cameras share the mapping of 0..1 to -1..1 and
 * differ in whether the visible half size grows with depth. Two static searches pick the main
 * camera and the drawing order.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"

namespace engine {

namespace {
// Smallest depth that a perspective projection divides by.
constexpr float MIN_DEPTH = 1e-6f;
}

int Camera::PixelWidth() const {
    return GetEngine().ScreenWidth();
}
int Camera::PixelHeight() const {
    return GetEngine().ScreenHeight();
}

// The height is raised to at least 1 so that an empty screen does not divide by zero.
float Camera::Aspect() const {
    return static_cast<float>(PixelWidth()) / static_cast<float>(std::max(1, PixelHeight()));
}

// The inverse of the camera's placement: move its position to the origin, then undo its rotation.
// The transform's scale takes no part.
Mat4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    Mat4 rotation = glm::mat4_cast(glm::inverse(t.Rotation()));
    return rotation * glm::translate(Mat4(1.0f), -t.Position());
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    if (orthographic) {
        float h = orthographicSize;
        float w = orthographicSize * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(fieldOfView * DEG2RAD, aspect, nearClipPlane, farClipPlane);
}

// Orthographic rays are parallel and start at different places on the near plane; perspective rays
// fan out from the camera position but also start on the near plane.
Ray Camera::ViewportPointToRay(const Vec2& viewport) const {
    const Transform& t = GetTransform();
    float aspect = Aspect();
    float sx = viewport.x * 2.0f - 1.0f;
    float sy = viewport.y * 2.0f - 1.0f;
    Ray ray;
    if (orthographic) {
        Vec3 local(sx * orthographicSize * aspect, sy * orthographicSize, nearClipPlane);
        ray.origin = t.Position() + t.Rotation() * local;
        ray.direction = t.Forward();
    } else {
        float tanHalf = std::tan(fieldOfView * 0.5f * DEG2RAD);
        // A point on the plane one unit ahead, so scaling it by the near distance lands on the
        // near plane.
        Vec3 local(sx * tanHalf * aspect, sy * tanHalf, 1.0f);
        ray.origin = t.Position() + t.Rotation() * (local * nearClipPlane);
        ray.direction = glm::normalize(t.Rotation() * local);
    }
    return ray;
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
    const Transform& t = GetTransform();
    float aspect = Aspect();
    float sx = viewport.x * 2.0f - 1.0f;
    float sy = viewport.y * 2.0f - 1.0f;
    Vec3 local;
    if (orthographic) {
        local = Vec3(sx * orthographicSize * aspect, sy * orthographicSize, viewport.z);
    } else {
        // With a 60 degree field of view tanHalf is about 0.577, so the top edge at depth 10 lies
        // about 5.77 units above the axis.
        float tanHalf = std::tan(fieldOfView * 0.5f * DEG2RAD);
        local = Vec3(sx * tanHalf * aspect * viewport.z, sy * tanHalf * viewport.z, viewport.z);
    }
    return t.Position() + t.Rotation() * local;
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Transform& t = GetTransform();
    Vec3 c = glm::inverse(t.Rotation()) * (world - t.Position());
    float aspect = Aspect();
    float sx;
    float sy;
    if (orthographic) {
        sx = c.x / (orthographicSize * aspect);
        sy = c.y / orthographicSize;
    } else {
        float tanHalf = std::tan(fieldOfView * 0.5f * DEG2RAD);
        // Points level with the camera would divide by zero. The sign is kept so a point just
        // behind stays behind, and the returned z is still the true depth.
        float z = std::abs(c.z) < MIN_DEPTH ? std::copysign(MIN_DEPTH, c.z) : c.z;
        sx = c.x / (z * tanHalf * aspect);
        sy = c.y / (z * tanHalf);
    }
    return {(sx + 1.0f) * 0.5f, (sy + 1.0f) * 0.5f, c.z};
}

Ray Camera::ScreenPointToRay(const Vec3& screen) const {
    return ViewportPointToRay(
        Vec2(screen.x / static_cast<float>(PixelWidth()), screen.y / static_cast<float>(PixelHeight())));
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    Vec3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(PixelWidth()), v.y * static_cast<float>(PixelHeight()), v.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    return ViewportToWorldPoint(Vec3(screen.x / static_cast<float>(PixelWidth()),
                                     screen.y / static_cast<float>(PixelHeight()), screen.z));
}

Camera* Camera::Main(const Engine& engine) {
    Camera* lowest = nullptr;
    for (Camera* c : engine.FindObjectsOfType<Camera>()) {
        if (!c->Enabled()) continue;
        if (c->GetGameObject().CompareTag("MainCamera")) return c;
        // The strict comparison leaves the earlier camera in place when depths are equal. This
        // choice counts only if the loop meets no tagged camera.
        if (lowest == nullptr || c->depth < lowest->depth) lowest = c;
    }
    return lowest;
}

std::vector<Camera*> Camera::AllInDrawOrder(const Engine& engine) {
    std::vector<Camera*> out;
    for (Camera* c : engine.FindObjectsOfType<Camera>()) {
        if (c->Enabled()) out.push_back(c);
    }
    // Stable, so cameras of equal depth keep the order in which they were found.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

}  // namespace engine
