#pragma once
// Makes a material's texture flow in one direction (water, conveyor, flags).
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "foundation/Enums.h"

namespace Game {

class MaterialTextureMovement : public engine::Component {
public:
    Constants::Directions direction = Constants::Directions::UP;
    float scrollSpeed = 0.5f;
    // This object's own material (a copy of its renderer's) when not set.
    engine::MaterialRef material;

    void Awake() override;
    // Every frame the "_BaseMap" offset is game time x speed along the direction.
    void Update() override;
    void SetScrollSpeed(float speed) { scrollSpeed = speed; }
};

}  // namespace Game
