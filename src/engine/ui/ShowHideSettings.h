#pragma once
#include "engine/core/Math.h"

namespace engine {

enum class ShowHideEase { LINEAR, SMOOTH };

// How a show/hide animator moves its widget between hidden and shown.
struct ShowHideSettings {
    // Seconds from fully hidden to fully shown (and back); 0 switches at once.
    float duration = 0.25f;
    // Offset from its place, in canvas units, at which the widget starts a show and ends a hide.
    Vec2 hiddenOffset{0.0f};
    // Alpha multiplier when hidden (0 fades in and out; 1 does not fade).
    float hiddenAlpha = 0.0f;
    // Scale multiplier when hidden ((1, 0) unfolds a sheet vertically).
    Vec2 hiddenScale{1.0f};
    // Run on real time, so the animation plays while the game is paused.
    bool unscaledTime = false;
    ShowHideEase ease = ShowHideEase::SMOOTH;
};

}  // namespace engine
