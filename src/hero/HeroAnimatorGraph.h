#pragma once
#include "engine/render/AnimatorController.h"

namespace HeroControl {

// The hero's animation graph: the parameters and states AnimationControl drives,
// one layer per hand-held weapon and a death layer (indexed by HeroAnimationLayers).
struct HeroAnimatorGraph {
    static engine::AnimatorControllerRef Create();
};

}  // namespace HeroControl
