#include "backend/sdl/UiLayerGrid.h"

#include <algorithm>
#include <cmath>

#include "backend/sdl/GlTextures.h"
#include "engine/render/TextureLibrary.h"

namespace engine {

namespace {
// About half of one 8-bit level, so a smaller alpha would round to nothing on screen.
constexpr float CLEAR = 1.0f / 512.0f;
// Vignettes and fades pass; pictures with edges and details do not.
constexpr float SMOOTH_TOLERANCE = 12.0f / 255.0f;

Vec4 Texel(const TextureImage& image, int x, int y) {
    x = std::clamp(x, 0, image.width - 1);
    y = std::clamp(y, 0, image.height - 1);
    const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + x) * 4];
    return Vec4(p[0], p[1], p[2], p[3]) * (1.0f / 255.0f);
}

Vec4 Premultiplied(const Vec4& c) {
    return Vec4(Vec3(c) * c.w, c.w);
}
}  // namespace

bool UiLayerGrid::Suits(const DrawItem& item, const GlTexture& texture, int screenWidth, int screenHeight) {
    if (item.kind != DrawKind::IMAGE || item.rotation != 0.0f || item.fillType != FillType::NONE ||
        texture.sliceBorder > 0 ||
        !texture.smooth || texture.width > MAX_CELLS * SMOOTH_STEP || texture.height > MAX_CELLS * SMOOTH_STEP)
        return false;
    const UIRect& r = item.rect;
    if (item.clipped && (item.clip.x > r.x || item.clip.y > r.y || item.clip.x + item.clip.width < r.x + r.width ||
                         item.clip.y + item.clip.height < r.y + r.height))
        return false;
    return r.width * r.height * 4.0f >= static_cast<float>(screenWidth) * static_cast<float>(screenHeight);
}

namespace {
// Few cells are cheapest (every triangle costs), and a plain colour needs one.
int CellsFor(int texels, int step) {
    return std::clamp((texels + step - 1) / step, 1, UiLayerGrid::MAX_CELLS);
}
}  // namespace

// The comparison is exact because vertices are shared: a layer over a slightly different rectangle
// would be stretched to this one. After Clear nothing is accepted until a new Begin and Add.
bool UiLayerGrid::Accepts(const UIRect& rect) const {
    return layers_ > 0 && rect.x == rect_.x && rect.y == rect_.y && rect.width == rect_.width &&
           rect.height == rect_.height;
}

void UiLayerGrid::Begin(const UIRect& rect) {
    rect_ = rect;
    cellsX_ = 1;
    cellsY_ = 1;
    colours_.assign(4, Vec4(0.0f));
    layers_ = 0;
}

void UiLayerGrid::Refine(int cellsX, int cellsY) {
    if (cellsX <= cellsX_ && cellsY <= cellsY_) return;
    // Each axis only grows: an 8 by 2 grid asked for 4 by 6 becomes 8 by 6, so detail from earlier
    // layers is not lost.
    cellsX = std::max(cellsX, cellsX_);
    cellsY = std::max(cellsY, cellsY_);
    // What the layers so far make is smooth: read it back between the old vertices.
    std::vector<Vec4> finer(static_cast<size_t>(cellsX + 1) * static_cast<size_t>(cellsY + 1));
    for (int gy = 0; gy <= cellsY; ++gy) {
        float y = static_cast<float>(gy) * static_cast<float>(cellsY_) / static_cast<float>(cellsY);
        // The last row would land on cellsY_ itself. Holding y0 one lower gives fy = 1 and keeps
        // the read of row y0 + 1 inside the old grid.
        int y0 = std::min(static_cast<int>(y), cellsY_ - 1);
        float fy = y - static_cast<float>(y0);
        for (int gx = 0; gx <= cellsX; ++gx) {
            float x = static_cast<float>(gx) * static_cast<float>(cellsX_) / static_cast<float>(cellsX);
            int x0 = std::min(static_cast<int>(x), cellsX_ - 1);
            float fx = x - static_cast<float>(x0);
            auto at = [this](int cx, int cy) {
                return colours_[static_cast<size_t>(cy) * static_cast<size_t>(cellsX_ + 1) + cx];
            };
            finer[static_cast<size_t>(gy) * static_cast<size_t>(cellsX + 1) + gx] =
                glm::mix(glm::mix(at(x0, y0), at(x0 + 1, y0), fx), glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx),
                         fy);
        }
    }
    // The old colours and cell counts are read throughout the loop, so all three are replaced
    // together only here.
    colours_ = std::move(finer);
    cellsX_ = cellsX;
    cellsY_ = cellsY;
}

Vec2 UiLayerGrid::Vertex(int gx, int gy) const {
    // Row 0 is the top edge; screen y runs up.
    return Vec2(rect_.x + rect_.width * static_cast<float>(gx) / static_cast<float>(cellsX_),
                rect_.y + rect_.height * (1.0f - static_cast<float>(gy) / static_cast<float>(cellsY_)));
}

void UiLayerGrid::Add(const DrawItem& item, const TextureImage* image, int step) {
    if (image != nullptr) Refine(CellsFor(image->width, step), CellsFor(image->height, step));
    ++layers_;
    const Vec4 tint = item.color;
    for (int gy = 0; gy <= cellsY_; ++gy) {
        for (int gx = 0; gx <= cellsX_; ++gx) {
            Vec4 c = tint;
            if (image != nullptr) {
                Vec2 uv(static_cast<float>(gx) / static_cast<float>(cellsX_),
                        static_cast<float>(gy) / static_cast<float>(cellsY_));
                c *= Sample(*image, uv);
            }
            Vec4 src = Premultiplied(c);
            Vec4& dst = colours_[static_cast<size_t>(gy) * static_cast<size_t>(cellsX_ + 1) + gx];
            dst = src + dst * (1.0f - src.w);
        }
    }
}

bool UiLayerGrid::Cell(int cx, int cy, Vec2 (&position)[4], Vec4 (&colour)[4]) const {
    const int corners[4][2] = {{cx, cy}, {cx + 1, cy}, {cx + 1, cy + 1}, {cx, cy + 1}};
    bool visible = false;
    for (int i = 0; i < 4; ++i) {
        position[i] = Vertex(corners[i][0], corners[i][1]);
        colour[i] = colours_[static_cast<size_t>(corners[i][1]) * static_cast<size_t>(cellsX_ + 1) +
                             corners[i][0]];
        // One visible corner is enough, since its colour fades across the whole cell.
        visible = visible || colour[i].w >= CLEAR;
    }
    return visible;
}

Vec4 UiLayerGrid::Sample(const TextureImage& image, Vec2 uv) {
    // White leaves the item's tint unchanged when multiplied.
    if (image.Empty()) return Vec4(1.0f);
    // Texel centres lie at half positions. With u = 0 this gives -0.5, which floor takes to -1
    // where a plain cast would give 0; Texel then clamps -1 to the edge texel.
    float x = uv.x * static_cast<float>(image.width) - 0.5f;
    float y = uv.y * static_cast<float>(image.height) - 0.5f;
    int x0 = static_cast<int>(std::floor(x));
    int y0 = static_cast<int>(std::floor(y));
    float fx = x - static_cast<float>(x0);
    float fy = y - static_cast<float>(y0);
    Vec4 top = glm::mix(Texel(image, x0, y0), Texel(image, x0 + 1, y0), fx);
    Vec4 bottom = glm::mix(Texel(image, x0, y0 + 1), Texel(image, x0 + 1, y0 + 1), fx);
    return glm::mix(top, bottom, fy);
}

bool UiLayerGrid::IsSmooth(const TextureImage& image) {
    return !image.Empty() && InterpolationError(image, SMOOTH_STEP, SMOOTH_TOLERANCE) <= SMOOTH_TOLERANCE;
}

float UiLayerGrid::InterpolationError(const TextureImage& image, int step, float limit) {
    if (image.Empty()) return 0.0f;
    // Straight interpolation between the texels of a coarser lattice, compared with
    // every texel, premultiplied (a clear texel's colour does not matter).
    auto at = [&image](int x, int y) { return Premultiplied(Texel(image, x, y)); };
    float worst = 0.0f;
    for (int y = 0; y < image.height; ++y) {
        int y0 = std::min(y / step * step, std::max(image.height - 1 - step, 0));
        int y1 = std::min(y0 + step, image.height - 1);
        float fy = y1 > y0 ? static_cast<float>(y - y0) / static_cast<float>(y1 - y0) : 0.0f;
        for (int x = 0; x < image.width; ++x) {
            int x0 = std::min(x / step * step, std::max(image.width - 1 - step, 0));
            int x1 = std::min(x0 + step, image.width - 1);
            float fx = x1 > x0 ? static_cast<float>(x - x0) / static_cast<float>(x1 - x0) : 0.0f;
            Vec4 guess = glm::mix(glm::mix(at(x0, y0), at(x1, y0), fx), glm::mix(at(x0, y1), at(x1, y1), fx), fy);
            Vec4 d = glm::abs(guess - at(x, y));
            worst = std::max({worst, d.x, d.y, d.z, d.w});
            if (worst > limit) return worst;
        }
    }
    return worst;
}

int UiLayerGrid::StepFor(const GlTexture& texture, float alpha) {
    // A faint layer shows a picture's interpolation error faintly too: coarser cells
    // stay within half the error a full one may show, and a software rasterizer
    // fills a few big triangles far faster than many small ones.
    int step = SMOOTH_STEP;
    for (int i = 0; i < GlTexture::COARSER_STEPS; ++i) {
        if (texture.coarserError[i] * alpha > SMOOTH_TOLERANCE * 0.5f) break;
        step *= 2;
    }
    return step;
}

}  // namespace engine
