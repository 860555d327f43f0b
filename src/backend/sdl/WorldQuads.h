#pragma once
// The camera-facing and flat quads of the world: particles, sprites and
// billboards, and world-space text, sorted back to front and streamed as quads.
#include <vector>

#include "backend/sdl/GlProgram.h"
#include "backend/sdl/GlQuadStream.h"
#include "backend/sdl/RenderStats.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;
class Engine;
class FontLibrary;
class GlTextures;
class Light;
class ParticleSystem;
class SpriteRenderer;
class TextMesh;
class TextureLibrary;

class WorldQuads {
public:
    WorldQuads(Engine& engine, GlTextures& textures, FontLibrary& fonts)
        : engine_(engine), textures_(textures), fonts_(fonts) {}

    void Create();
    // Draws for one camera with the quad program; depth is tested, not written.
    // Point lights with a flare size get their glow drawn too.
    void Draw(Camera& camera, GlProgram& program, const std::vector<const Light*>& pointLights,
              RenderStats& stats);

private:
    struct Item {
        enum class Kind { PARTICLES, SPRITE, TEXT, FLARE } kind;
        const void* source;
        int order;
        float depth;
    };
    struct View {
        Vec3 eye;
        Vec3 forward;
        Vec3 right;
        Vec3 up;
    };

    void Quad(unsigned texture, QuadBlend blend, const Vec3 corners[4], const Vec2 uvs[4],
              const Color& color);
    void AddParticles(const ParticleSystem& ps, const View& view, RenderStats& stats);
    void AddSprite(const SpriteRenderer& sprite, const View& view);
    void AddText(const TextMesh& text, const View& view);
    void AddFlare(const Light& light, const View& view);

    Engine& engine_;
    GlTextures& textures_;
    FontLibrary& fonts_;
    const TextureLibrary* library_ = nullptr;
    GlQuadStream stream_;
    std::vector<Item> items_;
};

}  // namespace engine
