#pragma once
// Text shown in the world (damage numbers, names over heads, labels), drawn in
// its object's local x-y plane facing -z, or turned towards the camera.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Which point of the text block sits at the object's position.
enum class TextAnchor {
    UPPER_LEFT,
    UPPER_CENTER,
    UPPER_RIGHT,
    MIDDLE_LEFT,
    MIDDLE_CENTER,
    MIDDLE_RIGHT,
    LOWER_LEFT,
    LOWER_CENTER,
    LOWER_RIGHT
};
enum class TextAlignment { LEFT, CENTER, RIGHT };

class TextMesh : public Component {
public:
    TextMesh() = default;
    explicit TextMesh(std::string content, const Color& colour = Color(1.0f), float height = 1.0f)
        : text(std::move(content)), color(colour), characterSize(height) {}

    // Lines are separated by '\n'.
    std::string text;
    Color color{1.0f};
    // Height of one line in world units.
    float characterSize = 1.0f;
    TextAnchor anchor = TextAnchor::MIDDLE_CENTER;
    TextAlignment alignment = TextAlignment::CENTER;
    bool bold = false;
    // Turned to face the camera every frame (labels over heads).
    bool faceCamera = false;
    // A dark rim around the letters so they read on any ground.
    bool outline = false;

    // Fraction of the block's size from its top-left corner to the anchor point.
    static Vec2 AnchorPivot(TextAnchor anchor);
};

}  // namespace engine
