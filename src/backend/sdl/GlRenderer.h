#pragma once
// Draws the engine's scenes with OpenGL 3.3 core at render time of every frame:
// for each camera in depth order the sun's shadow map (still casters copied back
// from a map kept between frames where movers drew, then they), the opaque meshes
// (instanced), the transparent ones back to front, then particles, sprites and
// world text; last the interface of every canvas over everything.
#include <epoxy/gl.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "backend/sdl/GlGlobePainter.h"
#include "backend/sdl/GlMeshes.h"
#include "backend/sdl/GlProgram.h"
#include "backend/sdl/GlQuadStream.h"
#include "backend/sdl/GlTextures.h"
#include "backend/sdl/RenderStats.h"
#include "backend/sdl/ShadowCasterCache.h"
#include "backend/sdl/ShadowMapPatches.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"

namespace engine {

class Animator;
class Camera;
class FontLibrary;
class Light;
class LimbMotion;
class TextureLibrary;
class UiPainter;
class WorldQuads;

class GlRenderer : public EngineModule {
public:
    GlRenderer(Engine& engine, FontLibrary& fonts);
    ~GlRenderer() override;

    // Compiles the shaders and makes the GPU objects; needs a current context.
    bool Create(std::string& error);
    // Size of the framebuffer in pixels.
    void SetFramebufferSize(int width, int height);

    // Draws the current state of the engine into the framebuffer.
    void RenderFrame();
    void OnRender() override { RenderFrame(); }

    const RenderStats& LastStats() const { return stats_; }
    // Waits for the GPU at the end of every pass and times it (RenderStats::passMs).
    void SetPassTiming(bool on) { passTiming_ = on; }
    // Off, flat things are drawn by the general program too (to compare pictures).
    void SetFlatShortcuts(bool on) { flatShortcuts_ = on; }

private:
    struct MeshItem {
        const void* key = nullptr;  // the renderer, from frame to frame
        MeshInstanceData data;
        PrimitiveMesh mesh = PrimitiveMesh::BOX;
        const Material* material = nullptr;
        Vec3 centre{0.0f};
        float radius = 0.0f;
        uint32_t layerBit = 1;
        int sortingOrder = 0;
        bool castShadows = true;
        bool transparent = false;
        bool additive = false;
        bool doubleSided = false;
        // Set per camera pass (FlatPictureLevel).
        float pictureLevel = 0.0f;
    };
    struct Sun {
        bool present = false;
        Vec3 direction{0.0f, -1.0f, 0.0f};
        Quat rotation{QUAT_IDENTITY};
        Vec3 color{0.0f};
        float shadowStrength = 0.0f;
    };

    void CollectMeshes();
    Mat4 PoseCorrection(const Animator& animator);
    Mat4 LimbCorrection(const LimbMotion& limb, const Animator& animator);
    void FindLights();
    void DrawCamera(Camera& camera);
    // An opaque plane covers all of the camera's view.
    bool GroundFillsView(const Camera& camera) const;
    // The height of such a plane's lowest corner; minus infinity when there is none.
    float GroundUnderView(const Camera& camera) const;
    bool RenderShadowMap(Camera& camera, Mat4& lightViewProjection, float& texelWorld);
    // In the sun's view: the box around what the camera can see that may show a shadow.
    struct Box2 {
        Vec2 min{1e30f};
        Vec2 max{-1e30f};
        void Add(const Vec2& p, float r) {
            min = glm::min(min, p - Vec2(r));
            max = glm::max(max, p + Vec2(r));
        }
        bool Empty() const { return min.x >= max.x || min.y >= max.y; }
    };
    Box2 ShadowedView(const Camera& camera, const Mat4& lightView) const;
    void DrawCasters(std::vector<const MeshItem*>& casters);
    // Where the kept map of still casters (ShadowCasterCache) was drawn from.
    struct KeptMap {
        bool valid = false;
        Mat4 lightView{1.0f};
        Vec2 lo{0.0f};
        Vec2 hi{0.0f};
        float nearZ = 0.0f;
        float farZ = 0.0f;
        float extent = 0.0f;
        int size = 0;
    };
    // What every mesh program of one camera pass is told.
    struct PassLighting {
        Mat4 viewProjection{1.0f};
        Mat4 lightViewProjection{1.0f};
        float shadowTexelWorld = 0.0f;
        bool shadows = false;
        bool fog = false;
        // A parallel view: whatever lies flat has one scale on screen everywhere.
        bool orthographic = false;
        Vec3 eye{0.0f};
        Vec3 viewDirection{0.0f, 0.0f, 1.0f};
        int pointCount = 0;
        Vec4 pointPositions[8];
        Vec4 pointColours[8];
        int stamp = 0;
    };

    void DrawMeshList(std::vector<const MeshItem*>& items, bool transparent);
    void PreparePass(Camera& camera, const Mat4& lightViewProjection, float texelWorld, bool shadows);
    int VariantKey(const MeshItem& item) const;
    // The mip level of a flat item's picture in this pass's parallel view; NaN when
    // it has none to give (no picture, seen edge-on).
    float FlatPictureLevel(const MeshItem& item);
    bool TopLevelOnly(const MeshItem& item) const;
    GlProgram* MeshVariant(int key);
    void ApplyPassUniforms(GlProgram& program, int key);
    int ShadowMapSize(float extent) const;
    void EnsureShadowMap(int size);
    void EnsureKeptMap(int size);
    // With pass timing on: adds the time since the last mark to `slot`.
    void MarkPass(double& slot);

    Engine& engine_;
    FontLibrary& fonts_;
    GlMeshes meshes_;
    GlTextures textures_;
    std::unordered_map<int, std::unique_ptr<GlProgram>> meshVariants_;
    std::unordered_map<int, int> variantStamps_;
    PassLighting pass_;
    GlProgram shadowProgram_;
    GlProgram quadProgram_;
    GlProgram quadParallelProgram_;  // in a parallel view
    GlProgram uiPlainProgram_;
    GlProgram uiTexturedProgram_;
    GlProgram uiProgram_;
    std::unique_ptr<WorldQuads> worldQuads_;
    std::unique_ptr<UiPainter> uiPainter_;
    std::unique_ptr<GlGlobePainter> globePainter_;

    GLuint flatSampler_ = 0;
    GLuint smoothSampler_ = 0;
    GLuint crispSampler_ = 0;
    GLuint smoothTopSampler_ = 0;
    GLuint crispTopSampler_ = 0;
    GLuint shadowFbo_ = 0;
    GLuint shadowTexture_ = 0;
    int shadowSize_ = 0;
    GLuint keptFbo_ = 0;
    GLuint keptTexture_ = 0;
    int keptSize_ = 0;
    KeptMap kept_;
    ShadowCasterCache casterCache_;
    // The sun's map holds the kept map's depths but for these patches.
    ShadowMapPatches patches_;
    bool shadowHoldsKept_ = false;
    bool keptInFrame_ = false;
    float shadowDepthRange_ = 1.0f;
    bool created_ = false;
    bool passTiming_ = false;
    bool flatShortcuts_ = true;
    std::chrono::steady_clock::time_point passStart_;
    int width_ = 1;
    int height_ = 1;

    const TextureLibrary* library_ = nullptr;
    Sun sun_;
    std::vector<const Light*> pointLights_;
    std::vector<MeshItem> items_;
    std::unordered_map<const Animator*, Mat4> poses_;
    std::unordered_map<const LimbMotion*, Mat4> limbs_;
    std::vector<MeshInstanceData> upload_;
    RenderStats stats_;
};

}  // namespace engine
