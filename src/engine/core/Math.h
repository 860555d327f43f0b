#pragma once
// Vector and rotation types of the engine. World axes: x right, y up, z forward;
// the battle ground is the x-z plane. A rotation's forward is its image of +z.
#define GLM_FORCE_XYZW_ONLY
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/norm.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;
// Linear RGBA, each channel 0..1.
using Color = glm::vec4;

constexpr float PI = 3.14159265358979323846f;
constexpr float DEG2RAD = PI / 180.0f;
constexpr float RAD2DEG = 180.0f / PI;

inline const Vec3 VEC3_UP{0.0f, 1.0f, 0.0f};
inline const Vec3 VEC3_FORWARD{0.0f, 0.0f, 1.0f};
inline const Vec3 VEC3_RIGHT{1.0f, 0.0f, 0.0f};
inline const Quat QUAT_IDENTITY{1.0f, 0.0f, 0.0f, 0.0f};

// Rotation about an axis by degrees.
inline Quat AngleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(degrees * DEG2RAD, glm::normalize(axis));
}

// Rotation from Euler angles in degrees, applied z first, then x, then y.
inline Quat Euler(const Vec3& degrees) {
    return AngleAxis(degrees.y, VEC3_UP) * AngleAxis(degrees.x, VEC3_RIGHT) * AngleAxis(degrees.z, VEC3_FORWARD);
}

// The rotation whose forward is `forward` and whose up lies in the plane of `forward` and `up`.
// A zero forward gives the identity.
inline Quat LookRotation(const Vec3& forward, const Vec3& up = VEC3_UP) {
    float len = glm::length(forward);
    if (len < 1e-6f) return QUAT_IDENTITY;
    Vec3 z = forward / len;
    Vec3 x = glm::cross(up, z);
    if (glm::length2(x) < 1e-12f) {
        // forward parallel to up: pick any perpendicular right axis
        x = glm::cross(std::abs(z.x) < 0.9f ? VEC3_RIGHT : VEC3_FORWARD, z);
    }
    x = glm::normalize(x);
    Vec3 y = glm::cross(z, x);
    glm::mat3 basis(x, y, z);
    return glm::normalize(glm::quat_cast(basis));
}

// Spherical interpolation with t clamped to [0, 1].
inline Quat Slerp(const Quat& a, const Quat& b, float t) {
    t = glm::clamp(t, 0.0f, 1.0f);
    return glm::normalize(glm::slerp(a, b, t));
}

inline Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
    t = glm::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
}

inline float Clamp01(float v) { return glm::clamp(v, 0.0f, 1.0f); }

// Rotates `from` towards `to` by at most maxDegrees.
inline Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    float d = glm::dot(from, to);
    float angle = 2.0f * std::acos(glm::min(std::abs(d), 1.0f)) * RAD2DEG;
    if (angle <= 1e-4f) return to;
    return Slerp(from, to, glm::min(1.0f, maxDegrees / angle));
}

// Angle in degrees between two rotations.
inline float Angle(const Quat& a, const Quat& b) {
    float d = glm::min(std::abs(glm::dot(a, b)), 1.0f);
    return 2.0f * std::acos(d) * RAD2DEG;
}

// Angle in degrees between two vectors (0 when either is zero).
inline float Angle(const Vec3& a, const Vec3& b) {
    float den = std::sqrt(glm::length2(a) * glm::length2(b));
    if (den < 1e-15f) return 0.0f;
    return std::acos(glm::clamp(glm::dot(a, b) / den, -1.0f, 1.0f)) * RAD2DEG;
}

// Unit vector of v, or zero when v is (almost) zero.
inline Vec3 NormalizedOrZero(const Vec3& v, float eps = 1e-5f) {
    float len = glm::length(v);
    return len > eps ? v / len : Vec3(0.0f);
}

}  // namespace engine
