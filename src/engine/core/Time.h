#pragma once
#include <cstdint>

namespace engine {

// Frame and game time. Game time (`time`, `deltaTime`) is scaled by `timeScale`;
// at timeScale 0 it stands still, and so do physics, delayed calls and
// game-time waits, while frame-counting work goes on.
struct Time {
    // Scaled seconds of this frame (the fixed step length while inside a fixed step).
    float deltaTime = 0.0f;
    // Real seconds of this frame.
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    // A longer frame is cut to this much game time, which also caps the fixed steps per frame.
    float maximumDeltaTime = 1.0f / 3.0f;
    // Game seconds since start, as of the start of this frame.
    double time = 0.0;
    // Real seconds since start.
    double unscaledTime = 0.0;
    // Game time of the last fixed step.
    double fixedTime = 0.0;
    int64_t frameCount = 0;
    // Game time at which the active scene was loaded.
    double sceneLoadTime = 0.0;
    bool inFixedStep = false;

    // Game-time timers treat values this close as equal, so that a 0.3 s wait
    // over 1/60 s frames ends on frame 18, not 19.
    static constexpr double EPSILON = 1e-6;

    double TimeSinceLevelLoad() const { return time - sceneLoadTime; }
};

}  // namespace engine
