#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace GameWeapons {

// A short light (an impact flash): set up at start, gone after its duration.
class LightControl : public engine::Component {
public:
    float range = 3.0f;
    float intensity = 2.0f;
    float duration = 0.1f;
    engine::Color lightColor{1.0f, 0.8f, 0.5f, 1.0f};

    void Start() override;
};

}  // namespace GameWeapons
