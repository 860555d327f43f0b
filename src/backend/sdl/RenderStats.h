#pragma once

namespace engine {

// What the last frame drew, for benchmarks and the log.
struct RenderStats {
    int cameras = 0;
    int meshes = 0;  // mesh renderers drawn, summed over cameras
    int shadowCasters = 0;
    int particles = 0;
    int quads = 0;  // world quads: particles, sprites, text
    int uiItems = 0;
    int drawCalls = 0;
};

}  // namespace engine
