#pragma once
// What the renderer draws of the interface, one item per visible graphic.
//
// UISystem::Visit (or BuildDrawList) yields the items back to front: canvases in
// ascending sortOrder (ties: older canvas first), and inside a canvas the widget
// tree depth first, a parent before its children, children in sibling order. Draw
// them in that order, each rectangle clipped to `clip` when `clipped` is set.
//
// Included: every widget that is active with all its parents, `enabled`, on an
// active and enabled canvas, with a final colour alpha above 0, and not wholly
// clipped away. Images, panels, buttons, toggles and scroll views give IMAGE
// items; texts give TEXT items; plain containers and sliders give none themselves
// (a slider's parts are images).
//
// All positions and sizes are screen pixels, origin bottom-left, y up; a turned
// widget's item keeps its size and says how far to turn it (`rotation`). Colours are
// final: a button's pressed or disabled tint and the alphas of the widget and its
// parents (including show/hide fades) are already multiplied in. Strings are views
// into the widgets: valid until the widget tree changes (use them within the frame).
#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

namespace engine {

class Canvas;
class Widget;

enum class DrawKind { IMAGE, TEXT };

struct DrawItem {
    DrawKind kind = DrawKind::IMAGE;
    const Widget* widget = nullptr;
    const Canvas* canvas = nullptr;
    UIRect rect;
    // Degrees counterclockwise: the item is drawn turned about the centre of `rect`.
    float rotation = 0.0f;
    bool clipped = false;
    UIRect clip;
    Color color{1.0f};

    // IMAGE: sprite id (empty: a plain rectangle of `color`) and fill. fillAmount
    // is 0..1; see Image for the origins. A RADIAL fill sweeps from fillOrigin
    // round the centre, clockwise or not.
    std::string_view spriteId;
    FillType fillType = FillType::NONE;
    float fillAmount = 1.0f;
    FillOrigin fillOrigin = FillOrigin::BOTTOM;
    bool fillClockwise = true;

    // TEXT: the string (may hold "\n"), the font size in pixels, the alignment in
    // `rect`, and whether long lines wrap at the rectangle's width.
    std::string_view text;
    float fontSize = 0.0f;
    TextAlign alignment = TextAlign::CENTER;
    bool wrap = true;
};

}  // namespace engine
