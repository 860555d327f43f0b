#pragma once
// Draws the interface: the UI system's draw list, back to front, in screen
// pixels. Images become rectangles (with their sprite, fill and clip); texts
// become pictures of text placed in their rectangles by alignment.
#include "backend/sdl/GlProgram.h"
#include "backend/sdl/GlQuadStream.h"
#include "backend/sdl/RenderStats.h"

namespace engine {

class Engine;
class GlTextures;
struct DrawItem;

class UiPainter {
public:
    UiPainter(Engine& engine, GlTextures& textures) : engine_(engine), textures_(textures) {}

    void Create();
    void Draw(GlProgram& program, int width, int height, RenderStats& stats);

private:
    void AddImage(const DrawItem& item);
    void AddText(const DrawItem& item);
    void Rect(unsigned texture, float x0, float y0, float x1, float y1, const DrawItem& item, bool fill);

    Engine& engine_;
    GlTextures& textures_;
    GlQuadStream stream_;
};

}  // namespace engine
