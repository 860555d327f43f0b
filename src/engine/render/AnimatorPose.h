#pragma once
// The small procedural pose the renderer gives a model from its animator, on top
// of the object's own transform (the game's transforms stay untouched):
//   run bob     bool "IsRun": a hop of each step, faster with float "RunMultipler";
//   recoil      a state whose name contains "Shot" kicks the model back as it starts;
//   lunge       a state whose name contains "Attack" leans in and out once;
//   throw       a state whose name contains "Throw" swings back, then forward;
//   death fall  bool "IsDeath": falls over in half a second, backwards, or forwards
//               when float "DeathRandom" is 1 or more.
// Layers other than the base one count by their weight.
#include "engine/core/Math.h"

namespace engine {

class Animator;

struct AnimatorPose {
    // In the animated object's local space; the rotation turns about its origin (the feet).
    Vec3 offset{0.0f};
    Quat rotation{QUAT_IDENTITY};

    Mat4 LocalMatrix() const;
    bool IsIdentity() const;

    static AnimatorPose Of(const Animator& animator);
};

}  // namespace engine
