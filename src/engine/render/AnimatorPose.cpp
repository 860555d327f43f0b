/*
 * Turns an animator's parameters and layer states into one small offset and rotation, worked out
 * afresh on each call. Death is settled first and replaces the other motions. Otherwise the run
 * and the playing states add to a shared offset and a pitch in degrees, which becomes a turn about
 * the x axis at the end.
 */
#include "engine/render/AnimatorPose.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Animator.h"

namespace engine {

namespace {
constexpr float STEPS_PER_SECOND = 3.0f;
constexpr float BOB_HEIGHT = 0.06f;
constexpr float RUN_LEAN_DEGREES = 6.0f;
constexpr float RECOIL_DISTANCE = 0.08f;
constexpr float RECOIL_DEGREES = -5.0f;
constexpr float LUNGE_DISTANCE = 0.15f;
constexpr float LUNGE_DEGREES = 10.0f;
constexpr float THROW_DEGREES = 20.0f;
constexpr float DEATH_SECONDS = 0.5f;

bool Contains(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}
}  // namespace

// Turns first and moves second, so the offset is not swung round by the rotation.
Mat4 AnimatorPose::LocalMatrix() const {
    return glm::translate(Mat4(1.0f), offset) * glm::mat4_cast(rotation);
}

// A quaternion and its negation are the same turn, so w near 1 and w near -1 both pass.
bool AnimatorPose::IsIdentity() const {
    return glm::length2(offset) < 1e-12f && std::abs(std::abs(rotation.w) - 1.0f) < 1e-7f;
}

AnimatorPose AnimatorPose::Of(const Animator& animator) {
    AnimatorPose pose;
    double now = animator.PlaybackTime();
    if (animator.GetBool("IsDeath")) {
        double since = now - std::max(0.0, animator.ParameterChangedAt("IsDeath"));
        float t = Clamp01(static_cast<float>(since) / DEATH_SECONDS);
        // After 0.25 s t is 0.5 and eased 0.25, so the fall has covered 22.5 of its 90 degrees.
        float eased = t * t;  // gathers speed as it falls
        float side = animator.GetFloat("DeathRandom") >= 1.0f ? 1.0f : -1.0f;
        pose.rotation = AngleAxis(side * 90.0f * eased, VEC3_RIGHT);
        return pose;
    }

    float pitch = 0.0f;
    if (animator.GetBool("IsRun")) {
        float multiplier = animator.HasParameter("RunMultipler") ? animator.GetFloat("RunMultipler") : 1.0f;
        // One hop per unit of phase: three a second at multiplier 1. The 0.25 floor keeps a
        // multiplier of 0 from freezing the bob.
        float phase = static_cast<float>(now) * STEPS_PER_SECOND * std::max(0.25f, multiplier);
        pose.offset.y += BOB_HEIGHT * std::abs(std::sin(PI * phase));
        pitch += RUN_LEAN_DEGREES;
    }
    for (int layer = 0; layer < animator.LayerCount(); ++layer) {
        float weight = animator.GetLayerWeight(layer);
        if (weight <= 0.0f) continue;
        AnimatorStateInfo state = animator.GetCurrentAnimatorStateInfo(layer);
        float t = state.normalizedTime;
        if (state.name.empty() || t < 0.0f || t >= 1.0f) continue;
        if (Contains(state.name, "Shot")) {
            float kick = (1.0f - t) * (1.0f - t) * weight;
            pose.offset.z -= RECOIL_DISTANCE * kick;
            pitch += RECOIL_DEGREES * kick;
        } else if (Contains(state.name, "Attack")) {
            float lunge = std::sin(PI * t) * weight;
            pose.offset.z += LUNGE_DISTANCE * lunge;
            pitch += LUNGE_DEGREES * lunge;
        } else if (Contains(state.name, "Throw")) {
            // A full sine: at t = 0.25 the lean is 20 degrees back, at 0.75 as far forward, both
            // times the weight.
            pitch -= THROW_DEGREES * std::sin(2.0f * PI * t) * weight;
        }
    }
    pose.rotation = AngleAxis(pitch, VEC3_RIGHT);
    return pose;
}

}  // namespace engine
