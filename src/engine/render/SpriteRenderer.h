#pragma once
// A flat image in the world: footprints, decals, markers. It lies in its object's
// local x-y plane facing -z unless faceCamera turns it to the camera (a billboard).
// Sprites are not lit and blend over what is behind them.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string spriteId, const Color& colour = Color(1.0f),
                            const Vec2& worldSize = Vec2(1.0f))
        : sprite(std::move(spriteId)), color(colour), size(worldSize) {}

    // Image from the texture library; empty fills the rectangle with the colour.
    std::string sprite;
    Color color{1.0f};
    // Width and height in world units (before the transform's scale).
    Vec2 size{1.0f};
    bool flipX = false;
    bool flipY = false;
    bool faceCamera = false;
    // Sprites of a higher order draw later (over lower ones).
    int sortingOrder = 0;
};

}  // namespace engine
