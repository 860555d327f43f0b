/*
 * Scrolls a texture by setting its offset from total game time rather than adding to it each
 * frame, so frame rate has no effect on the position.
 */
#include "audio/MaterialTextureMovement.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

namespace Game {

using Constants::Directions;

namespace {

// The signs run against the direction because moving the sampled area one way makes the picture
// appear to move the other way.
engine::Vec2 Flow(Directions direction) {
    switch (direction) {
        case Directions::UP:
            return {0.0f, -1.0f};
        case Directions::RIGHT:
            return {-1.0f, 0.0f};
        case Directions::DOWN:
            return {0.0f, 1.0f};
        case Directions::LEFT:
            return {1.0f, 0.0f};
    }
    return {0.0f, 0.0f};
}

}  // namespace

void MaterialTextureMovement::Awake() {
    if (material != nullptr) return;
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) {
        // Called for its effect: it gives the renderer its own copy, which SharedMaterial then
        // returns.
        renderer->GetMaterial();
        material = renderer->SharedMaterial();
    }
}

void MaterialTextureMovement::Update() {
    if (material == nullptr) return;
    const float t = static_cast<float>(GetTime().time);
    material->SetTextureOffset("_BaseMap", Flow(direction) * (t * scrollSpeed));
}

}  // namespace Game
