#pragma once
// One mark on the ground. Set, it fades from its start colour to transparent
// black over HideTime seconds of game time and then goes back to its pool.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class SpriteRenderer;
}

namespace Game {

class FootprintPool;

class Footprint : public engine::Component {
public:
    // Found on this object or its children on waking when not set.
    engine::SpriteRenderer* spriteRenderer = nullptr;
    // Where it returns to; destroyed instead when it has none.
    engine::Ref<FootprintPool> Pool;
    float HideTime = 1.0f;
    engine::Color ColorStart{1.0f};

    void Awake() override;

    // Shows the fresh mark and starts its fade.
    void SetFootprint();
    // Back to the pool (or gone).
    void RemoveFootprint();
    bool IsFading() const { return IsRunning(hide_); }

private:
    engine::Routine Hide();
    engine::RoutineHandle hide_;
};

}  // namespace Game
