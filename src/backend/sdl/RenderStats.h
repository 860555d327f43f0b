#pragma once

namespace engine {

// What the last frame drew, for benchmarks and the log.
struct RenderStats {
    int cameras = 0;
    int meshes = 0;  // mesh renderers drawn, summed over cameras
    int shadowCasters = 0;      // drawn into the sun's map this frame
    int shadowCastersKept = 0;  // standing still: taken from the kept map
    int shadowMapsKept = 0;     // times the kept map was made this frame
    int shadowMapSize = 0;      // texels along a side of the sun's map
    int shadowTexelsRestored = 0;  // copied back from the kept map before the movers are drawn
    int particles = 0;
    int quads = 0;  // world quads: particles, sprites, text
    int uiItems = 0;
    int drawCalls = 0;
    // Milliseconds of each pass, the GPU waited for at its end; only with pass timing
    // on (GlRenderer::SetPassTiming), zero otherwise.
    struct PassTimes {
        double collect = 0.0;  // finding what to draw, on the CPU
        double shadows = 0.0;
        double opaque = 0.0;
        double transparent = 0.0;
        double quads = 0.0;  // particles, sprites, world text
        double ui = 0.0;
    } passMs;
};

}  // namespace engine
