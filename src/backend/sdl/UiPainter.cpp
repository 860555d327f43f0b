#include "backend/sdl/UiPainter.h"

#include <algorithm>
#include <cmath>

#include "backend/sdl/GlTextures.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITransform.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {
// Stands for "no clip" on a side. Corners compares against this same value to recognise unclipped
// quads, so both places must keep using the constant.
constexpr float NO_CLIP = 1e9f;
constexpr int BOLD_PIXELS = 20;
// These kinds index the program array in Draw, so their order must match plain, textured, full
// there.
constexpr int KIND_PLAIN = 0;
constexpr int KIND_TEXTURED = 1;
constexpr int KIND_FULL = 2;

// The shader takes the fill type as a float. Corners relies on NONE staying below 0.5 to tell that
// a quad has no fill.
float FillTypeValue(FillType t) {
    switch (t) {
        case FillType::NONE:
            return 0.0f;
        case FillType::HORIZONTAL:
            return 1.0f;
        case FillType::VERTICAL:
            return 2.0f;
        case FillType::RADIAL:
            return 3.0f;
    }
    return 0.0f;
}

float OriginValue(FillOrigin o) {
    switch (o) {
        case FillOrigin::BOTTOM:
            return 0.0f;
        case FillOrigin::RIGHT:
            return 1.0f;
        case FillOrigin::TOP:
            return 2.0f;
        case FillOrigin::LEFT:
            return 3.0f;
    }
    return 0.0f;
}
}  // namespace

// Pairs of attribute slot and float count: 2 + 2 + 4 + 2 + 4 + 4 = 18, in the order Corners writes
// position, texture corner, colour, local place, fill and clip. Change both together.
void UiPainter::Create() {
    stream_.Create({{0, 2}, {1, 2}, {2, 4}, {3, 2}, {4, 4}, {5, 4}});
}

void UiPainter::Draw(const UiPrograms& programs, int width, int height, RenderStats& stats) {
    const UISystem* ui = UISystem::Of(engine_);
    if (ui == nullptr) return;
    stream_.Clear();
    grid_.Clear();
    const TextureLibrary* library = TextureLibrary::Of(engine_);
    ui->Visit([&](const DrawItem& item) {
        ++stats.uiItems;
        if (item.kind == DrawKind::IMAGE) {
            const GlTexture& texture = textures_.Image(library, item.spriteId);
            if (UiLayerGrid::Suits(item, texture, width, height)) {
                if (!grid_.Accepts(item.rect)) {
                    FlushGrid();
                    grid_.Begin(item.rect);
                }
                bool plain = texture.id == textures_.White().id || library == nullptr;
                grid_.Add(item, plain ? nullptr : library->Find(item.spriteId),
                          UiLayerGrid::StepFor(texture, item.color.w));
                return;
            }
            FlushGrid();
            AddImage(item);
        } else {
            FlushGrid();
            AddText(item);
        }
    });
    FlushGrid();
    if (stream_.QuadCount() == 0) return;
    GlProgram* const kinds[3] = {programs.plain, programs.textured, programs.full};
    stats.drawCalls += stream_.Draw([&](int kind) {
        GlProgram& p = *kinds[kind];
        p.Use();
        p.Set("uScreen", Vec2(static_cast<float>(width), static_cast<float>(height)));
        p.Set("uTexture", 0);
    });
}

// One quad: corners go top-left, top-right, bottom-right, bottom-left; the picture's
// top row is texture row 0 (uv0 is the top-left texture corner, uv1 the bottom-right).
void UiPainter::Quad(unsigned texture, Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, const DrawItem& item,
                     const Color& colour, bool fill) {
    Vec4 clip = item.clipped ? Vec4(item.clip.x, item.clip.y, item.clip.x + item.clip.width,
                                    item.clip.y + item.clip.height)
                             : Vec4(-NO_CLIP, -NO_CLIP, NO_CLIP, NO_CLIP);
    Vec4 fillParams = fill ? Vec4(FillTypeValue(item.fillType), item.fillAmount, OriginValue(item.fillOrigin),
                                  item.fillClockwise ? 1.0f : 0.0f)
                           : Vec4(0.0f);
    if (texture == textures_.White().id) fillParams.w += 2.0f;
    const UIRect& r = item.rect;
    auto local = [&r](Vec2 p) {
        return Vec2(r.width > 0.0f ? (p.x - r.x) / r.width : 0.0f,
                    r.height > 0.0f ? (p.y - r.y) / r.height : 0.0f);
    };
    Vec2 pos[4] = {{p0.x, p1.y}, {p1.x, p1.y}, {p1.x, p0.y}, {p0.x, p0.y}};
    const Vec2 locals[4] = {local(pos[0]), local(pos[1]), local(pos[2]), local(pos[3])};
    // A turned widget: every piece turns about the item's centre, its fill with it.
    if (item.rotation != 0.0f) {
        const UITransform turn = UITransform::About(r.Center(), item.rotation);
        for (Vec2& p : pos)
            p = turn.Apply(p);
    }
    const Vec2 uv[4] = {{uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}};
    const Vec4 colours[4] = {colour, colour, colour, colour};
    Corners(texture, pos, uv, colours, locals, fillParams, clip, QuadBlend::ALPHA);
}

// Fill and clip are the same for the whole quad but are repeated on its four corners, since the
// stream carries them as vertex attributes.
void UiPainter::Corners(unsigned texture, const Vec2 (&pos)[4], const Vec2 (&uv)[4], const Vec4 (&colour)[4],
                        const Vec2 (&local)[4], const Vec4& fill, const Vec4& clip, QuadBlend blend) {
    float v[4 * 18];
    for (int i = 0; i < 4; ++i) {
        float* p = v + i * 18;
        const float values[18] = {pos[i].x,    pos[i].y,    uv[i].x,     uv[i].y,     colour[i].x, colour[i].y,
                                  colour[i].z, colour[i].w, local[i].x,  local[i].y,  fill.x,      fill.y,
                                  fill.z,      fill.w,      clip.x,      clip.y,      clip.z,      clip.w};
        std::copy(values, values + 18, p);
    }
    // The cheapest program that draws it the same.
    bool plain = fill.w > 1.5f;
    // A fill or a finite clip side needs the full program. A white rectangle with neither has w =
    // 2 and goes out as plain; give it a clip and it becomes full.
    bool simple = fill.x < 0.5f && clip.x <= -NO_CLIP && clip.y <= -NO_CLIP && clip.z >= NO_CLIP && clip.w >= NO_CLIP;
    int kind = !simple ? KIND_FULL : plain ? KIND_PLAIN : KIND_TEXTURED;
    stream_.Add(texture, blend, v, kind);
}

// Emits the grid's cells as quads and empties it, so a second call in a row does nothing. Cell
// returns false for a cell that needs no quad.
void UiPainter::FlushGrid() {
    if (grid_.Empty()) return;
    // Plain colour (flag 2 of w), no fill, no clip: the shader passes the colour on.
    const Vec4 fill(0.0f, 0.0f, 0.0f, 2.0f);
    const Vec4 clip(-NO_CLIP, -NO_CLIP, NO_CLIP, NO_CLIP);
    const Vec2 uv[4] = {Vec2(0.0f), Vec2(0.0f), Vec2(0.0f), Vec2(0.0f)};
    const Vec2 local[4] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
    Vec2 pos[4];
    Vec4 colour[4];
    for (int cy = 0; cy < grid_.CellsY(); ++cy) {
        for (int cx = 0; cx < grid_.CellsX(); ++cx) {
            // Cell colours are blended as premultiplied, unlike the ALPHA quads of images and
            // text, so the two kinds must not swap blend modes.
            if (grid_.Cell(cx, cy, pos, colour))
                Corners(textures_.White().id, pos, uv, colour, local, fill, clip, QuadBlend::PREMULTIPLIED);
        }
    }
    grid_.Clear();
}

void UiPainter::Rect(unsigned texture, float x0, float y0, float x1, float y1, const DrawItem& item,
                     bool fill) {
    Quad(texture, Vec2(x0, y0), Vec2(x1, y1), Vec2(0.0f), Vec2(1.0f), item, item.color, fill);
}

// The border is measured in picture pixels and scaled to the canvas. Corners keep that size while
// the edges and the middle stretch to fill the rest.
void UiPainter::Sliced(const GlTexture& texture, const DrawItem& item) {
    const UIRect& r = item.rect;
    float scale = item.widget != nullptr ? item.widget->CanvasScale() : 1.0f;
    // Corners keep their shape at the canvas' scale, and never overlap.
    float border = static_cast<float>(texture.sliceBorder) * scale;
    // With a border of 12 at scale 2 in a rectangle 40 wide and 100 high, 24 is cut to 20. The
    // left and right pieces then meet and the middle column has no width.
    border = std::min({border, r.width * 0.5f, r.height * 0.5f});
    // Texture cuts come from the unreduced border, so a squeezed corner still shows its whole
    // picture: 12 of 48 pixels cuts at 0.25 and 0.75. The lower limit of 1 avoids dividing by
    // zero.
    float bu = static_cast<float>(texture.sliceBorder) / static_cast<float>(std::max(texture.width, 1));
    float bv = static_cast<float>(texture.sliceBorder) / static_cast<float>(std::max(texture.height, 1));
    const float xs[4] = {r.x, r.x + border, r.x + r.width - border, r.x + r.width};
    // Screen y runs up, picture rows run down: the top slice is row 0.
    const float ys[4] = {r.y + r.height, r.y + r.height - border, r.y + border, r.y};
    const float us[4] = {0.0f, bu, 1.0f - bu, 1.0f};
    const float vs[4] = {0.0f, bv, 1.0f - bv, 1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Skips pieces without area, such as the middle ones when the border was cut to half
            // the side. ys falls from top to bottom, hence the reversed subtraction.
            if (xs[col + 1] - xs[col] <= 0.0f || ys[row] - ys[row + 1] <= 0.0f) continue;
            Quad(texture.id, Vec2(xs[col], ys[row + 1]), Vec2(xs[col + 1], ys[row]), Vec2(us[col], vs[row]),
                 Vec2(us[col + 1], vs[row + 1]), item, item.color, true);
        }
    }
}

void UiPainter::AddImage(const DrawItem& item) {
    const GlTexture& texture = textures_.Image(TextureLibrary::Of(engine_), item.spriteId);
    if (texture.sliceBorder > 0) {
        Sliced(texture, item);
        return;
    }
    Rect(texture.id, item.rect.x, item.rect.y, item.rect.x + item.rect.width, item.rect.y + item.rect.height,
         item, true);
}

void UiPainter::AddText(const DrawItem& item) {
    // The alignment counts row by row through a 3 by 3 table: 5 gives column 2 and row 1, right
    // and middle.
    int column = static_cast<int>(item.alignment) % 3;  // left, centre, right
    int row = static_cast<int>(item.alignment) / 3;     // top, middle, bottom
    TextLineAlign align = column == 0   ? TextLineAlign::LEFT
                          : column == 2 ? TextLineAlign::RIGHT
                                        : TextLineAlign::CENTER;
    int pixels = static_cast<int>(std::lround(item.fontSize));
    // Zero stands for no wrapping. Rounding down keeps the wrap width from exceeding the
    // rectangle.
    int wrap = item.wrap ? static_cast<int>(std::floor(item.rect.width)) : 0;
    // Bigger letters are drawn bold: they stay readable over the busy battlefield.
    const bool bold = pixels >= BOLD_PIXELS;
    const GlTexture* tex = textures_.Text(item.text, pixels, bold, wrap, align);
    if (tex == nullptr) return;
    float w = static_cast<float>(tex->width);
    float h = static_cast<float>(tex->height);
    const UIRect& r = item.rect;
    // Text wider than its rectangle is not shrunk: centred, it sticks out equally on both sides.
    // Centring 50 pixels in a rectangle at 100 that is 200 wide gives x = 175.
    float x = column == 0 ? r.x : column == 2 ? r.x + r.width - w : r.x + (r.width - w) * 0.5f;
    float y = row == 0 ? r.y + r.height - h : row == 2 ? r.y : r.y + (r.height - h) * 0.5f;
    // Whole pixels keep the letters sharp.
    x = std::round(x);
    y = std::round(y);
    // Light letters get a soft dark drop shadow, so they read on sand and snow alike.
    const Color& c = item.color;
    // Weighs the channels by how bright they look: yellow scores 0.9 and gets a shadow, pure red
    // scores 0.3 and gets none.
    if (c.x * 0.3f + c.y * 0.6f + c.z * 0.1f > 0.5f) {
        // The offset grows with the letters but stays at least one pixel: size 16 gives 1, size 40
        // gives 2.5, rounded to 3.
        float d = std::max(1.0f, std::round(static_cast<float>(pixels) / 16.0f));
        Color shade(0.0f, 0.0f, 0.0f, c.w * 0.55f);
        // Added before the letters so that it lies beneath them; minus d in y moves it down. Its
        // opacity follows the text's, so both fade together.
        Quad(tex->id, Vec2(x + d, y - d), Vec2(x + w + d, y + h - d), Vec2(0.0f), Vec2(1.0f), item, shade,
             false);
    }
    Rect(tex->id, x, y, x + w, y + h, item, false);
}

}  // namespace engine
