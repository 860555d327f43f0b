#pragma once
// Where the battle camera looks and how much it shows, so that the playing field
// (every place a soldier can stand, head included) lies on screen and clear of the
// interface drawn over it.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UIRect.h"

namespace Game {

struct ViewFit {
    // The field in camera units: u along the screen's x, v along its y.
    struct Field {
        float uMin = 0.0f, uMax = 0.0f, vMin = 0.0f, vMax = 0.0f;
    };
    struct Result {
        // Half the visible height in world units.
        float orthographicSize = 0.0f;
        // The point (in camera units) at the screen's centre.
        engine::Vec2 centre{0.0f};
        // The screen rectangle the field is fitted into (pixels, bottom-left origin).
        engine::UIRect freeRect;
    };

    // Each blocked rectangle is kept clear by a band across the screen (above or below it)
    // or a strip beside it, whichever shows the field largest. `margin` pixels stay free
    // round the field. Never zooms in further than `minOrthographicSize`.
    static Result Fit(engine::Vec2 screen, const Field& field, const std::vector<engine::UIRect>& blocked,
                      float margin, float minOrthographicSize);
};

}  // namespace Game
