#pragma once
// Screen-sized interface layers drawn as one grid of coloured cells instead of
// textured rectangles: hit flashes, fades and vignettes cover the whole screen,
// and a software rasterizer pays for every pixel of every layer it blends. Layers
// over the same rectangle whose pictures are smooth (gradients, plain colours)
// are composited per grid vertex on the CPU; the grid is blended once, with a
// plain colour per pixel, and cells that come out clear are not drawn at all.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/DrawItem.h"

namespace engine {

struct GlTexture;
struct TextureImage;

class UiLayerGrid {
public:
    // A cell spans at most this many texels of a picture (see IsSmooth): a smooth
    // picture changes too little across one to show the straight interpolation.
    static constexpr int SMOOTH_STEP = 4;
    static constexpr int MAX_CELLS = 64;

    // An item may join a grid: a smooth picture (or none) without fill or clip,
    // covering at least a quarter of the screen.
    static bool Suits(const DrawItem& item, const GlTexture& texture, int screenWidth, int screenHeight);

    bool Empty() const { return layers_ == 0; }
    // The grid holds layers over `rect`.
    bool Accepts(const UIRect& rect) const;
    // Starts a grid over `rect`: clear, one cell.
    void Begin(const UIRect& rect);
    // Lays the item over what the grid holds; `image` null for a plain rectangle.
    // Cells span up to `step` texels of the picture (StepFor).
    void Add(const DrawItem& item, const TextureImage* image, int step = SMOOTH_STEP);
    // Corners of cell (cx, cy): positions in pixels and premultiplied colours, in
    // the order top-left, top-right, bottom-right, bottom-left. False when all four
    // are clear (nothing to draw).
    bool Cell(int cx, int cy, Vec2 (&position)[4], Vec4 (&colour)[4]) const;
    int CellsX() const { return cellsX_; }
    int CellsY() const { return cellsY_; }
    void Clear() { layers_ = 0; }

    // Bilinear sample of a picture (clamped at the edges), u right, v down from the
    // top row, as the GPU samples it; not premultiplied.
    static Vec4 Sample(const TextureImage& image, Vec2 uv);
    // Whether the picture is reproduced by straight interpolation between every
    // fourth texel, to within a few levels of 8-bit colour.
    static bool IsSmooth(const TextureImage& image);
    // The largest difference between the picture and straight interpolation between
    // every `step`-th texel (premultiplied, 0..1); stops looking once past `limit`.
    static float InterpolationError(const TextureImage& image, int step, float limit);
    // How many texels a cell may span for a smooth picture drawn at `alpha`.
    static int StepFor(const GlTexture& texture, float alpha);

private:
    Vec2 Vertex(int gx, int gy) const;
    // At least this many cells, keeping what the grid holds.
    void Refine(int cellsX, int cellsY);

    UIRect rect_;
    int cellsX_ = 0;
    int cellsY_ = 0;
    int layers_ = 0;
    std::vector<Vec4> colours_;  // premultiplied, (cellsX_+1) x (cellsY_+1), rows from the top
};

}  // namespace engine
