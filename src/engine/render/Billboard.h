#pragma once
#include "engine/render/SpriteRenderer.h"

namespace engine {

// A sprite that always turns its face to the camera (glows, icons over heads).
class Billboard : public SpriteRenderer {
public:
    Billboard() { faceCamera = true; }
    explicit Billboard(std::string spriteId, const Color& colour = Color(1.0f),
                       const Vec2& worldSize = Vec2(1.0f))
        : SpriteRenderer(std::move(spriteId), colour, worldSize) {
        faceCamera = true;
    }
};

}  // namespace engine
