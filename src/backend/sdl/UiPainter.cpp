#include "backend/sdl/UiPainter.h"

#include <cmath>

#include "backend/sdl/GlTextures.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
constexpr float NO_CLIP = 1e9f;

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

void UiPainter::Create() {
    stream_.Create({{0, 2}, {1, 2}, {2, 4}, {3, 2}, {4, 4}, {5, 4}});
}

void UiPainter::Draw(GlProgram& program, int width, int height, RenderStats& stats) {
    const UISystem* ui = UISystem::Of(engine_);
    if (ui == nullptr) return;
    stream_.Clear();
    ui->Visit([&](const DrawItem& item) {
        ++stats.uiItems;
        if (item.kind == DrawKind::IMAGE) {
            AddImage(item);
        } else {
            AddText(item);
        }
    });
    if (stream_.QuadCount() == 0) return;
    program.Use();
    program.Set("uScreen", Vec2(static_cast<float>(width), static_cast<float>(height)));
    program.Set("uTexture", 0);
    stats.drawCalls += stream_.Draw();
}

// One quad: corners go top-left, top-right, bottom-right, bottom-left; the picture's
// top row is texture row 0.
void UiPainter::Rect(unsigned texture, float x0, float y0, float x1, float y1, const DrawItem& item,
                     bool fill) {
    Vec4 clip = item.clipped ? Vec4(item.clip.x, item.clip.y, item.clip.x + item.clip.width,
                                    item.clip.y + item.clip.height)
                             : Vec4(-NO_CLIP, -NO_CLIP, NO_CLIP, NO_CLIP);
    Vec4 fillParams = fill ? Vec4(FillTypeValue(item.fillType), item.fillAmount, OriginValue(item.fillOrigin),
                                  item.fillClockwise ? 1.0f : 0.0f)
                           : Vec4(0.0f);
    const Vec2 pos[4] = {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
    const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Vec2 local[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    float v[4 * 18];
    for (int i = 0; i < 4; ++i) {
        float* p = v + i * 18;
        p[0] = pos[i].x;
        p[1] = pos[i].y;
        p[2] = uv[i].x;
        p[3] = uv[i].y;
        p[4] = item.color.x;
        p[5] = item.color.y;
        p[6] = item.color.z;
        p[7] = item.color.w;
        p[8] = local[i].x;
        p[9] = local[i].y;
        p[10] = fillParams.x;
        p[11] = fillParams.y;
        p[12] = fillParams.z;
        p[13] = fillParams.w;
        p[14] = clip.x;
        p[15] = clip.y;
        p[16] = clip.z;
        p[17] = clip.w;
    }
    stream_.Add(texture, QuadBlend::ALPHA, v);
}

void UiPainter::AddImage(const DrawItem& item) {
    unsigned texture = textures_.Image(TextureLibrary::Of(engine_), item.spriteId).id;
    Rect(texture, item.rect.x, item.rect.y, item.rect.x + item.rect.width, item.rect.y + item.rect.height,
         item, true);
}

void UiPainter::AddText(const DrawItem& item) {
    int column = static_cast<int>(item.alignment) % 3;  // left, centre, right
    int row = static_cast<int>(item.alignment) / 3;     // top, middle, bottom
    TextLineAlign align = column == 0   ? TextLineAlign::LEFT
                          : column == 2 ? TextLineAlign::RIGHT
                                        : TextLineAlign::CENTER;
    int pixels = static_cast<int>(std::lround(item.fontSize));
    int wrap = item.wrap ? static_cast<int>(std::floor(item.rect.width)) : 0;
    const GlTexture* tex = textures_.Text(item.text, pixels, false, wrap, align);
    if (tex == nullptr) return;
    float w = static_cast<float>(tex->width);
    float h = static_cast<float>(tex->height);
    const UIRect& r = item.rect;
    float x = column == 0 ? r.x : column == 2 ? r.x + r.width - w : r.x + (r.width - w) * 0.5f;
    float y = row == 0 ? r.y + r.height - h : row == 2 ? r.y : r.y + (r.height - h) * 0.5f;
    // Whole pixels keep the letters sharp.
    x = std::round(x);
    y = std::round(y);
    Rect(tex->id, x, y, x + w, y + h, item, false);
}

}  // namespace engine
