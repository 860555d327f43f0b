#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Collider;
}

namespace GameWeapons {

// On a blade's trigger collider: whatever killable thing enters it dies.
class DeathTouch : public engine::Component {
public:
    // The holder's own colliders; the blade never touches them.
    std::vector<engine::Collider*> collidersIgnore;
    engine::Collider* colliderKnife = nullptr;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace GameWeapons
