#include "battle/ViewFit.h"

#include <algorithm>
#include <cstddef>

namespace Game {

ViewFit::Result ViewFit::Fit(engine::Vec2 screen, const Field& field, const std::vector<engine::UIRect>& blocked,
                             float margin, float minOrthographicSize) {
    const float fieldW = std::max(field.uMax - field.uMin, 1e-3f);
    const float fieldH = std::max(field.vMax - field.vMin, 1e-3f);
    Result best;
    float bestScale = -1.0f;
    // A handful of widgets: every way of stepping round each is tried.
    const size_t n = std::min<size_t>(blocked.size(), 12);
    for (size_t choice = 0; choice < (size_t{1} << n); ++choice) {
        float left = 0.0f, right = screen.x, bottom = 0.0f, top = screen.y;
        for (size_t i = 0; i < n; ++i) {
            const engine::UIRect& r = blocked[i];
            if (r.width <= 0.0f || r.height <= 0.0f) continue;
            const engine::Vec2 c = r.Center();
            if ((choice >> i & 1) == 0) {
                if (c.y >= screen.y * 0.5f)
                    top = std::min(top, r.y);
                else
                    bottom = std::max(bottom, r.y + r.height);
            } else {
                if (c.x >= screen.x * 0.5f)
                    right = std::min(right, r.x);
                else
                    left = std::max(left, r.x + r.width);
            }
        }
        const float w = right - left - 2.0f * margin;
        const float h = top - bottom - 2.0f * margin;
        if (w <= 0.0f || h <= 0.0f) continue;
        // Pixels per world unit.
        const float scale = std::min(w / fieldW, h / fieldH);
        if (scale <= bestScale) continue;
        bestScale = scale;
        best.freeRect = engine::UIRect{left, bottom, right - left, top - bottom};
    }
    if (bestScale <= 0.0f) {
        // Nothing left free: show the whole field on the whole screen.
        best.freeRect = engine::UIRect{0.0f, 0.0f, screen.x, screen.y};
        bestScale = std::min(screen.x / fieldW, screen.y / fieldH);
    }
    const float limit = screen.y / (2.0f * std::max(minOrthographicSize, 1e-3f));
    bestScale = std::min(bestScale, limit);
    best.orthographicSize = screen.y / (2.0f * bestScale);
    // The field's centre lands on the free rectangle's centre.
    const engine::Vec2 fieldCentre((field.uMin + field.uMax) * 0.5f, (field.vMin + field.vMax) * 0.5f);
    const engine::Vec2 offset = (best.freeRect.Center() - screen * 0.5f) / bestScale;
    best.centre = fieldCentre - offset;
    return best;
}

}  // namespace Game
