#pragma once
#include "engine/render/AnimatorController.h"

namespace HeroControl {

// The hero's animation graph: the parameters and states AnimationControl drives,
// one layer per hand-held weapon and a death layer (indexed by HeroAnimationLayers).
struct HeroAnimatorGraph {
    static engine::AnimatorControllerRef Create();
    // The base layer every soldier shares: idle, run at "RunMultipler" while "IsRun",
    // and a grenade throw from any state on "IsGrenadeThrow".
    static void AddBaseLayer(engine::AnimatorController& graph);
};

}  // namespace HeroControl
