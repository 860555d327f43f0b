#include "engine/render/LimbMotion.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Animator.h"

namespace engine {

namespace {
// The same step rate as the body's run bob, so feet land as the body dips.
constexpr float STEPS_PER_SECOND = 3.0f;
constexpr float DEATH_SECONDS = 0.5f;
constexpr float ARM_SWING_SHARE = 0.6f;
constexpr float HELD_ARM_SHARE = 0.15f;
constexpr float SHOT_KICK_DEGREES = 14.0f;
constexpr float SLASH_DEGREES = 80.0f;
constexpr float WIND_UP_DEGREES = 150.0f;
constexpr float FOLLOW_THROUGH_DEGREES = 40.0f;

bool Contains(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

bool IsLeg(LimbRole r) {
    return r == LimbRole::LEG_LEFT || r == LimbRole::LEG_RIGHT;
}

// A forward swing lifts the far end of a hanging limb towards +z: a turn about -x.
Quat Forward(float degrees) {
    return AngleAxis(-degrees, VEC3_RIGHT);
}
}  // namespace

Quat LimbMotion::Turn(const Animator& animator) const {
    float hold = 1.0f;
    if (!heldWith.empty()) {
        hold = 0.0f;
        for (const Ref<Object>& o : heldWith) {
            if (const Object* held = o.Get(); held != nullptr && held->ActiveInHierarchy()) hold = 1.0f;
        }
    }
    return Rotation(animator, role, swingDegrees, hold);
}

Quat LimbMotion::Rotation(const Animator& animator, LimbRole role, float swingDegrees, float hold) {
    const double now = animator.PlaybackTime();
    const bool left = role == LimbRole::LEG_LEFT || role == LimbRole::ARM_LEFT;
    if (animator.GetBool("IsDeath")) {
        double since = now - std::max(0.0, animator.ParameterChangedAt("IsDeath"));
        float t = Clamp01(static_cast<float>(since) / DEATH_SECONDS);
        if (IsLeg(role)) return AngleAxis((left ? -12.0f : 12.0f) * t, VEC3_FORWARD);
        return Forward(110.0f * t) * AngleAxis((left ? -25.0f : 25.0f) * t, VEC3_FORWARD);
    }

    // How much a hand weapon is held up: the strongest weapon layer above the base.
    float held = 0.0f;
    for (int layer = 1; layer < animator.LayerCount(); ++layer) {
        if (Contains(animator.GetLayerName(layer), "Death")) continue;
        held = std::max(held, animator.GetLayerWeight(layer));
    }
    held *= Clamp01(hold);

    const bool injured = animator.HasParameter("IsInjured") && animator.GetBool("IsInjured");
    float swing = 0.0f;
    if (animator.GetBool("IsRun")) {
        float multiplier = animator.HasParameter("RunMultipler") ? animator.GetFloat("RunMultipler") : 1.0f;
        float phase = static_cast<float>(now) * STEPS_PER_SECOND * std::max(0.25f, multiplier);
        // One step per phase unit: a whole stride is two.
        float s = std::sin(PI * phase) * swingDegrees * (injured ? 0.5f : 1.0f);
        if (IsLeg(role)) {
            swing = left ? s : -s;
        } else {
            float share = ARM_SWING_SHARE * (1.0f - held) + HELD_ARM_SHARE * held;
            swing = (left ? -s : s) * share;
        }
    }
    if (IsLeg(role)) return Forward(swing);

    // Arms: a held weapon points forward.
    float raise = 70.0f * held;
    if (injured && left) raise *= 0.3f;
    float extra = 0.0f;
    for (int layer = 0; layer < animator.LayerCount(); ++layer) {
        float weight = layer == 0 ? 1.0f : animator.GetLayerWeight(layer);
        if (weight <= 0.0f) continue;
        AnimatorStateInfo state = animator.GetCurrentAnimatorStateInfo(layer);
        float t = state.normalizedTime;
        if (state.name.empty() || t < 0.0f || t >= 1.0f) continue;
        if (Contains(state.name, "Shot")) {
            extra += SHOT_KICK_DEGREES * (1.0f - t) * (1.0f - t) * weight;
        } else if (Contains(state.name, "Attack") && !left) {
            extra += SLASH_DEGREES * std::sin(PI * t) * weight;
        } else if (Contains(state.name, "Throw") && !left) {
            // Back behind the shoulder in the first half, then over and down.
            float back = t < 0.5f ? std::sin(PI * t) : 1.0f - (t - 0.5f) * 2.0f;
            float over = t < 0.5f ? 0.0f : std::sin(PI * (t - 0.5f) * 2.0f);
            extra += (-WIND_UP_DEGREES * back + (WIND_UP_DEGREES + FOLLOW_THROUGH_DEGREES) * over) * weight;
            raise *= 1.0f - weight;
        }
    }
    return Forward(raise + extra + swing);
}

}  // namespace engine
