/*
 * Gathers a camera's visible particle systems, sprites, texts and light glows into one list, sorts
 * it and turns it into textured quads of 9 floats per corner. Draw runs the whole path: it fills
 * items_, orders them by sorting order and then far to near, lets the Add methods build corners
 * from the camera's axes or the object's own, and sends stream_ out in one go. library_, items_
 * and the stream's contents are renewed by Draw, and the Add methods rely on that. Create must
 * come first, as it sets the layout that Quad writes.
 */
#include "backend/sdl/WorldQuads.h"

#include <algorithm>

#include "backend/sdl/FontLibrary.h"
#include "backend/sdl/GlTextures.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TextureLibrary.h"

namespace engine {

namespace {
// World text is drawn from pictures of this many pixels per line.
constexpr int TEXT_PIXELS = 64;
// Texture corners in the order top-left, top-right, bottom-right, bottom-left. The Add methods
// list their corners in the same order, or pictures would come out turned or mirrored.
const Vec2 UVS[4] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};

// The mask keeps the shift within 0 to 31, as shifting a 32-bit value further is undefined. Layer
// 33 would share bit 1.
uint32_t LayerBit(const Object& o) {
    return 1u << (static_cast<unsigned>(o.Layer()) & 31u);
}
}  // namespace

// 3 + 2 + 4 floats make the 9 per corner that Quad writes: position, texture corner, colour.
void WorldQuads::Create() {
    stream_.Create({{0, 3}, {1, 2}, {2, 4}});
}

void WorldQuads::Quad(unsigned texture, QuadBlend blend, const Vec3 corners[4], const Vec2 uvs[4],
                      const Color& color) {
    float v[36];
    for (int i = 0; i < 4; ++i) {
        float* p = v + i * 9;
        p[0] = corners[i].x;
        p[1] = corners[i].y;
        p[2] = corners[i].z;
        p[3] = uvs[i].x;
        p[4] = uvs[i].y;
        p[5] = color.x;
        p[6] = color.y;
        p[7] = color.z;
        p[8] = color.w;
    }
    stream_.Add(texture, blend, v);
}

// Objects are skipped here when disabled, empty, fully transparent or outside the camera's culling
// mask, so the Add methods needn't test for that again.
void WorldQuads::Draw(Camera& camera, GlProgram& program, const std::vector<const Light*>& pointLights,
                      RenderStats& stats) {
    library_ = TextureLibrary::Of(engine_);
    const Transform& t = camera.GetTransform();
    View view{t.Position(), t.Forward(), t.Right(), t.Up()};
    uint32_t mask = camera.cullingMask;
    // Depth is measured along the view direction, not as straight distance: looking along z from
    // the origin, the point (5, 0, 10) has depth 10.
    auto depthOf = [&view](const Vec3& p) { return glm::dot(p - view.eye, view.forward); };

    items_.clear();
    for (ParticleSystem* ps : engine_.FindObjectsOfType<ParticleSystem>()) {
        if (!ps->Enabled() || ps->ParticleCount() == 0 || (mask & LayerBit(ps->GetGameObject())) == 0)
            continue;
        // A particle system is sorted as a whole by its own position. Its particles keep their
        // stored order among themselves.
        items_.push_back({Item::Kind::PARTICLES, ps, 0, depthOf(ps->GetTransform().Position())});
    }
    for (SpriteRenderer* s : engine_.FindObjectsOfType<SpriteRenderer>()) {
        if (!s->Enabled() || s->color.w <= 0.0f || (mask & LayerBit(s->GetGameObject())) == 0) continue;
        items_.push_back({Item::Kind::SPRITE, s, s->sortingOrder, depthOf(s->GetTransform().Position())});
    }
    for (TextMesh* tm : engine_.FindObjectsOfType<TextMesh>()) {
        if (!tm->Enabled() || tm->text.empty() || (mask & LayerBit(tm->GetGameObject())) == 0) continue;
        items_.push_back({Item::Kind::TEXT, tm, 0, depthOf(tm->GetTransform().Position())});
    }
    for (const Light* l : pointLights) {
        if (l->flareSize <= 0.0f || (mask & LayerBit(l->GetGameObject())) == 0) continue;
        // Glows go over the particles and sprites around them.
        items_.push_back({Item::Kind::FLARE, l, 1000, depthOf(l->GetTransform().Position())});
    }
    if (items_.empty()) return;
    // Sorting order beats depth: order 1 at depth 50 is drawn after order 0 at depth 2. Within one
    // order the farther goes first, as blending needs. The stable sort keeps ties in gathering
    // order, so they don't flicker between frames.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.depth > b.depth;
    });

    stream_.Clear();
    for (const Item& item : items_) {
        // The source pointer has lost its type, so kind alone says what to cast it back to. A new
        // kind needs its own case here and a matching entry above.
        switch (item.kind) {
            case Item::Kind::PARTICLES:
                AddParticles(*static_cast<const ParticleSystem*>(item.source), view, stats);
                break;
            case Item::Kind::SPRITE:
                AddSprite(*static_cast<const SpriteRenderer*>(item.source), view);
                break;
            case Item::Kind::TEXT:
                AddText(*static_cast<const TextMesh*>(item.source), view);
                break;
            case Item::Kind::FLARE:
                AddFlare(*static_cast<const Light*>(item.source), view);
                break;
        }
    }
    stats.quads += static_cast<int>(stream_.QuadCount());
    program.Use();
    program.Set("uViewProjection", camera.ViewProjectionMatrix());
    program.Set("uTexture", 0);
    stats.drawCalls += stream_.Draw();
}

// Builds one quad per visible particle around its world position. r and u are half the quad's
// width and height as vectors, first taken from the camera's axes so that the quad faces it.
void WorldQuads::AddParticles(const ParticleSystem& ps, const View& view, RenderStats& stats) {
    const Material* m = ps.material.get();
    // The view borrows the material's string without copying it. A system with no material or no
    // texture name uses the soft circle.
    std::string_view textureId =
        m != nullptr && !m->texture.empty() ? std::string_view(m->texture) : "soft_circle";
    unsigned texture = textures_.Image(library_, textureId).id;
    QuadBlend blend = m != nullptr && m->additive ? QuadBlend::ADDITIVE : QuadBlend::ALPHA;
    Color tint = m != nullptr ? m->color : Color(1.0f);
    Vec3 toEye = -view.forward;
    for (const Particle& p : ps.Particles()) {
        Vec3 pos = ps.WorldPositionOf(p);
        float half = ps.SizeOf(p) * 0.5f;
        Color c = ps.ColorOf(p) * tint;
        // The material's tint can make a particle invisible too, so alpha is tested after the
        // multiplication.
        if (c.w <= 0.0f || half <= 0.0f) continue;
        Vec3 corners[4];
        Vec3 r = view.right * half;
        Vec3 u = view.up * half;
        if (ps.renderMode == ParticleRenderMode::HORIZONTAL) {
            // Horizontal particles lie flat along the world's x and z axes, whichever way the
            // camera looks.
            r = Vec3(half, 0.0f, 0.0f);
            u = Vec3(0.0f, 0.0f, half);
        } else if (ps.renderMode == ParticleRenderMode::STRETCHED) {
            Vec3 v = ps.WorldVelocityOf(p);
            float speed = glm::length(v);
            // The side vector is perpendicular to both the flight and the view direction. A
            // particle that hardly moves, or flies straight along the view, has no usable side and
            // keeps the camera-facing axes.
            Vec3 side = speed > 1e-4f ? glm::cross(v / speed, toEye) : Vec3(0.0f);
            if (glm::length2(side) > 1e-8f) {
                // Length is the particle's size plus a share of its speed: size 0.5, speed 10 and
                // lengthScale 2 give 0.5 + 2 = 2.5.
                float length = half * 2.0f + speed * ps.lengthScale * 0.1f;
                r = glm::normalize(side) * half;
                // Up points against the flight, so the picture's top row trails and its bottom row
                // leads.
                u = -(v / speed) * (length * 0.5f);
            }
        }
        corners[0] = pos - r + u;
        corners[1] = pos + r + u;
        corners[2] = pos + r - u;
        corners[3] = pos - r - u;
        Quad(texture, blend, corners, UVS, c);
    }
    stats.particles += ps.ParticleCount();
}

// The centre is pulled 0.3 units towards the camera, so that surfaces right at the light are less
// likely to hide the glow in the depth test.
void WorldQuads::AddFlare(const Light& light, const View& view) {
    // A soft glow and a smaller, whiter core, both added to what is behind.
    Vec3 centre = light.GetTransform().Position() - view.forward * 0.3f;
    unsigned texture = textures_.Image(library_, "soft_circle").id;
    // Intensity 2 gives strength 0.7; from about 2.86 on it stays at 1, so very strong lights
    // don't glow brighter still.
    float strength = Clamp01(light.intensity * 0.35f);
    Color glow = Color(Vec3(light.color) * (strength * 0.7f), 1.0f);
    Color core = Color(glm::mix(Vec3(light.color), Vec3(1.0f), 0.5f) * (strength * 0.8f), 1.0f);
    // With a flare size of 2, the glow is 2 units wide and the core 0.9. The core's colour is
    // mixed halfway to white.
    for (auto [size, colour] : {std::pair{light.flareSize, glow}, std::pair{light.flareSize * 0.45f, core}}) {
        Vec3 r = view.right * (size * 0.5f);
        Vec3 u = view.up * (size * 0.5f);
        Vec3 corners[4] = {centre - r + u, centre + r + u, centre + r - u, centre - r - u};
        Quad(texture, QuadBlend::ADDITIVE, corners, UVS, colour);
    }
}

void WorldQuads::AddSprite(const SpriteRenderer& sprite, const View& view) {
    const Transform& t = sprite.GetTransform();
    Vec3 centre;
    Vec3 r;
    Vec3 u;
    if (sprite.faceCamera) {
        // A sprite facing the camera takes position and scale from its transform, but its own
        // rotation has no effect.
        Vec3 scale = t.LossyScale();
        centre = t.Position();
        r = view.right * (sprite.size.x * scale.x * 0.5f);
        u = view.up * (sprite.size.y * scale.y * 0.5f);
    } else {
        Mat4 m = t.LocalToWorldMatrix();
        centre = Vec3(m[3]);
        // The matrix's first two columns are the object's x and y axes with rotation and scale
        // already in them, so size is the only other factor.
        r = Vec3(m[0]) * (sprite.size.x * 0.5f);
        u = Vec3(m[1]) * (sprite.size.y * 0.5f);
    }
    Vec3 corners[4] = {centre - r + u, centre + r + u, centre + r - u, centre - r - u};
    Vec2 uvs[4];
    for (int i = 0; i < 4; ++i) {
        uvs[i] = UVS[i];
        // Flipping swaps texture corners and leaves the quad in place, so the sprite mirrors about
        // its own centre.
        if (sprite.flipX) uvs[i].x = 1.0f - uvs[i].x;
        if (sprite.flipY) uvs[i].y = 1.0f - uvs[i].y;
    }
    Quad(textures_.Image(library_, sprite.sprite).id, QuadBlend::ALPHA, corners, uvs, sprite.color);
}

void WorldQuads::AddText(const TextMesh& text, const View& view) {
    TextLineAlign align = text.alignment == TextAlignment::LEFT    ? TextLineAlign::LEFT
                          : text.alignment == TextAlignment::RIGHT ? TextLineAlign::RIGHT
                                                                   : TextLineAlign::CENTER;
    const GlTexture* tex = textures_.Text(text.text, TEXT_PIXELS, text.bold, 0, align);
    int lineSkip = fonts_.LineSkip(TEXT_PIXELS, text.bold);
    if (tex == nullptr || lineSkip <= 0) return;
    // characterSize is the world height of one line: at 0.4 with a line skip of 80 pixels, a pixel
    // measures 0.005 units and a picture 200 pixels wide spans 1 unit.
    float unitsPerPixel = text.characterSize / static_cast<float>(lineSkip);
    const Transform& t = text.GetTransform();
    Vec3 origin = t.Position();
    Vec3 right;
    Vec3 up;
    if (text.faceCamera) {
        Vec3 scale = t.LossyScale();
        right = view.right * scale.x;
        up = view.up * scale.y;
    } else {
        Mat4 m = t.LocalToWorldMatrix();
        right = Vec3(m[0]);
        up = Vec3(m[1]);
    }
    float w = static_cast<float>(tex->width) * unitsPerPixel;
    float h = static_cast<float>(tex->height) * unitsPerPixel;
    Vec2 pivot = TextMesh::AnchorPivot(text.anchor);
    // The pivot counts from the left and from the top. For a text 2 wide and 1 high, (0.5, 0.5)
    // puts the top-left corner 1 left of the origin and 0.5 above it.
    Vec3 topLeft = origin - right * (pivot.x * w) + up * (pivot.y * h);
    Vec3 corners[4] = {topLeft, topLeft + right * w, topLeft + right * w - up * h, topLeft - up * h};
    // The rim is the same text in dark, drawn four times with small shifts before the coloured one
    // covers the middle. The shifts use right and up, so the rim turns and scales with the text.
    if (text.outline) {
        Color rim(0.0f, 0.0f, 0.0f, text.color.w * 0.85f);
        float d = text.characterSize * 0.04f;
        for (Vec3 off : {right * d, -right * d, up * d, -up * d}) {
            Vec3 shifted[4] = {corners[0] + off, corners[1] + off, corners[2] + off, corners[3] + off};
            Quad(tex->id, QuadBlend::ALPHA, shifted, UVS, rim);
        }
    }
    Quad(tex->id, QuadBlend::ALPHA, corners, UVS, text.color);
}

}  // namespace engine
