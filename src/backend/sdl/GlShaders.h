#pragma once
// GLSL 3.30 core sources of the renderer's programs.

namespace engine::shaders {

// Lit (or unlit) primitive meshes, one instance per renderer: directional light
// with a shadow map, point lights, hemisphere ambient, emission and fog.
extern const char* const MESH_VS;
extern const char* const MESH_FS;
// Depth only, from the sun.
extern const char* const SHADOW_VS;
extern const char* const SHADOW_FS;
// Textured, coloured quads in the world: particles, sprites, world text.
extern const char* const QUAD_VS;
extern const char* const QUAD_FS;
// Interface rectangles in screen pixels: plain, with a picture, or with fills and
// clipping (UI_KIND 0, 1, 2).
extern const char* const UI_VS;
extern const char* const UI_FS;

constexpr int MAX_POINT_LIGHTS = 8;

}  // namespace engine::shaders
