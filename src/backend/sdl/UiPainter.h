#pragma once
// Draws the interface: the UI system's draw list, back to front, in screen
// pixels. Images become rectangles (with their sprite, fill and clip); texts
// become pictures of text placed in their rectangles by alignment.
#include "backend/sdl/GlProgram.h"
#include "backend/sdl/GlQuadStream.h"
#include "backend/sdl/RenderStats.h"
#include "backend/sdl/UiLayerGrid.h"
#include "engine/core/Math.h"

namespace engine {

class Engine;
class GlTextures;
struct GlTexture;
struct DrawItem;

// The interface programs, cheapest first (UI_KIND 0, 1, 2).
struct UiPrograms {
    GlProgram* plain = nullptr;
    GlProgram* textured = nullptr;
    GlProgram* full = nullptr;
};

class UiPainter {
public:
    UiPainter(Engine& engine, GlTextures& textures) : engine_(engine), textures_(textures) {}

    void Create();
    void Draw(const UiPrograms& programs, int width, int height, RenderStats& stats);

private:
    void AddImage(const DrawItem& item);
    void AddText(const DrawItem& item);
    // One quad of `item`: screen corners, texture corners, and where it lies (0..1)
    // inside the item's whole rectangle, which the fills are worked out in.
    void Quad(unsigned texture, Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, const DrawItem& item,
              const Color& colour, bool fill);
    // Four corners (top-left, top-right, bottom-right, bottom-left), each with its
    // own colour, no picture; `fill` and `clip` as the shader takes them.
    void Corners(unsigned texture, const Vec2 (&pos)[4], const Vec2 (&uv)[4], const Vec4 (&colour)[4],
                 const Vec2 (&local)[4], const Vec4& fill, const Vec4& clip, QuadBlend blend);
    // Draws the grid of screen layers gathered so far, if any.
    void FlushGrid();
    void Rect(unsigned texture, float x0, float y0, float x1, float y1, const DrawItem& item, bool fill);
    // The nine pieces of a sliced picture over the item's rectangle.
    void Sliced(const GlTexture& texture, const DrawItem& item);

    Engine& engine_;
    GlTextures& textures_;
    GlQuadStream stream_;
    UiLayerGrid grid_;
};

}  // namespace engine
