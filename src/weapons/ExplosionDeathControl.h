#pragma once
#include "engine/core/Component.h"

namespace GameWeapons {

// On an explosion effect: when it starts, every killable thing its blast reaches
// dies. The blast is a sphere of `blastRadius` around the effect (the extent of
// the explosion's particles); `layerMask` picks what the blast can reach.
class ExplosionDeathControl : public engine::Component {
public:
    float blastRadius = 3.0f;
    uint32_t layerMask = 0xffffffffu;

    void Start() override;
};

}  // namespace GameWeapons
