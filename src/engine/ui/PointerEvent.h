#pragma once
#include "engine/core/Math.h"

namespace engine {

class Widget;

// What a widget's pointer, drag and drop handlers receive. Positions are screen
// pixels, bottom-left origin.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position{0.0f};
    // Movement since this finger's previous event; a drag's first event counts from
    // the press point, so what is dragged keeps up with the finger.
    Vec2 delta{0.0f};
    // Where the finger came down.
    Vec2 pressPosition{0.0f};
    // The widget the event is sent to.
    Widget* target = nullptr;
    // Drops: the widget being dragged onto the target (null if it is gone).
    Widget* dragged = nullptr;
};

}  // namespace engine
