#include "audio/Footprint.h"

#include <algorithm>

#include "audio/FootprintPool.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace Game {

void Footprint::Awake() {
    if (spriteRenderer == nullptr)
        spriteRenderer = GetGameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
}

void Footprint::SetFootprint() {
    if (spriteRenderer != nullptr) spriteRenderer->color = ColorStart;
    StopRoutine(hide_);
    hide_ = StartRoutine(Hide());
}

engine::Routine Footprint::Hide() {
    // Double, like the engine's clock: float sums of frame times fall short of whole seconds.
    double elapsed = 0.0;
    // Slack as for the engine's own timers.
    while (elapsed + engine::Time::EPSILON < HideTime) {
        elapsed += GetTime().deltaTime;
        const float t = static_cast<float>(std::clamp(elapsed / HideTime, 0.0, 1.0));
        if (spriteRenderer != nullptr) spriteRenderer->color = ColorStart * (1.0f - t);
        co_await engine::WaitNextFrame();
    }
    RemoveFootprint();
}

void Footprint::RemoveFootprint() {
    if (FootprintPool* pool = Pool.Get()) {
        pool->GetPool().Release(*this);
    } else {
        GetEngine().Destroy(&GetGameObject());
    }
}

}  // namespace Game
