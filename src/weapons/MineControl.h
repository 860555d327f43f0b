#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"

namespace engine {
class Collider;
}

namespace GameWeapons {

// A laid mine: blinks, and explodes when something enters its trigger.
class MineControl : public engine::Component {
public:
    static constexpr float BLINK_TIME = 0.8f;
    static constexpr float EFFECT_TIME = 3.0f;

    engine::TemplateRef explosionTemplate;
    bool isLightOn = true;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Explode();

private:
    engine::Routine Blink();
    bool isExploded_ = false;
};

}  // namespace GameWeapons
