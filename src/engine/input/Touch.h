#pragma once
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// What a finger did in this frame. A finger has exactly one phase per frame.
enum class TouchPhase { BEGAN, MOVED, STATIONARY, ENDED, CANCELLED };

inline std::string_view TouchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::BEGAN:
            return "BEGAN";
        case TouchPhase::MOVED:
            return "MOVED";
        case TouchPhase::STATIONARY:
            return "STATIONARY";
        case TouchPhase::ENDED:
            return "ENDED";
        case TouchPhase::CANCELLED:
            return "CANCELLED";
    }
    return "?";
}

// One finger on the screen in this frame. Positions are screen pixels with the
// origin at the bottom-left corner and y up.
struct Touch {
    int fingerId = 0;
    Vec2 position{0.0f};
    // Movement since the previous frame (all the moves of this frame added up).
    Vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::BEGAN;
    // 1 for a single tap; 2, 3 ... when the finger came down again quickly near the last lift.
    int tapCount = 1;

    bool IsEnding() const { return phase == TouchPhase::ENDED || phase == TouchPhase::CANCELLED; }
};

}  // namespace engine
