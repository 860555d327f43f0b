#pragma once
// A line or block of text drawn inside the widget's rectangle.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Widget.h"

namespace engine {

enum class TextAlign { TOP_LEFT, TOP, TOP_RIGHT, LEFT, CENTER, RIGHT, BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT };

// Not a raycast target unless asked: a label lets the pointer through to its button.
class Text : public Widget {
public:
    explicit Text(std::string name = "Text", std::string content = "", float size = 24.0f)
        : Widget(std::move(name)), text(std::move(content)), fontSize(size) {}
    WidgetKind Kind() const override { return WidgetKind::TEXT; }

    std::string text;
    // Canvas units; the canvas scales it with everything else.
    float fontSize = 24.0f;
    Color color{1.0f};
    TextAlign alignment = TextAlign::CENTER;
    // Break lines that do not fit the width (explicit "\n" always breaks).
    bool wrap = true;
};

}  // namespace engine
