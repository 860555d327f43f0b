#pragma once
// A coloured rectangle, optionally showing a sprite (by id; the renderer knows
// the pictures), optionally only partly filled: a horizontal or vertical bar, or
// a radial fill that sweeps round the centre like a clock hand (lock counters).
// Images are raycast targets by default and block the pointer even when fully
// transparent; the fill does not change what is hit.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Widget.h"

namespace engine {

enum class FillType { NONE, HORIZONTAL, VERTICAL, RADIAL };
// Where a fill starts. Horizontal fills use LEFT or RIGHT, vertical ones BOTTOM or
// TOP (any other value means LEFT and BOTTOM); radial fills start at the named edge.
enum class FillOrigin { BOTTOM, RIGHT, TOP, LEFT };

class Image : public Widget {
public:
    explicit Image(std::string name = "Image", Color colour = Color(1.0f));
    WidgetKind Kind() const override { return WidgetKind::IMAGE; }

    Color color{1.0f};
    // Empty: a plain rectangle of `color`; else the sprite tinted by `color`.
    std::string spriteId;
    FillType fillType = FillType::NONE;
    // 0..1 of the image shown.
    float fillAmount = 1.0f;
    FillOrigin fillOrigin = FillOrigin::BOTTOM;
    bool fillClockwise = true;

    void SetFill(FillType type, float amount, FillOrigin origin = FillOrigin::BOTTOM, bool clockwise = true);
    void SetFillAmount(float amount);

    // The colour the renderer uses before the widget's alpha: a button tints it.
    virtual Color DrawColor() const { return color; }
};

}  // namespace engine
