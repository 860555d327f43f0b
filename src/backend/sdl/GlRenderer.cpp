#include "backend/sdl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <limits>
#include <tuple>

#include "backend/sdl/GlShaders.h"
#include "backend/sdl/UiPainter.h"
#include "backend/sdl/WorldQuads.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorPose.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LimbMotion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextureLibrary.h"

namespace engine {

namespace {

bool Flat(PrimitiveMesh mesh) {
    return mesh == PrimitiveMesh::PLANE || mesh == PrimitiveMesh::DISC || mesh == PrimitiveMesh::QUAD;
}

// Stands in for renderers without a material. It is static because mesh items store its address.
const Material& DefaultMaterial() {
    static const Material material;
    return material;
}

// The six planes of a view-projection, pointing inwards.
struct Frustum {
    // Each plane holds a normal in xyz and an offset in w, so dot(xyz, point) + w is positive on
    // the inner side.
    Vec4 planes[6];

    static Frustum From(const Mat4& m) {
        // glm indexes columns first, so a row is gathered across the four columns.
        auto row = [&m](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
        Frustum f;
        // A point is inside the clip volume while -w <= x <= w, and likewise for y and z. The left
        // limit, x + w >= 0, is row 3 plus row 0 applied to the point; the right one is the
        // difference. The last two planes assume clip depth from -w to w.
        f.planes[0] = row(3) + row(0);
        f.planes[1] = row(3) - row(0);
        f.planes[2] = row(3) + row(1);
        f.planes[3] = row(3) - row(1);
        f.planes[4] = row(3) + row(2);
        f.planes[5] = row(3) - row(2);
        // Dividing by the normal's length turns the plane equation into a distance in world units,
        // which Visible can compare with a radius. The lower limit prevents a division by zero.
        for (Vec4& p : f.planes)
            p /= std::max(glm::length(Vec3(p)), 1e-12f);
        return f;
    }
    // Rejects a sphere only when it lies wholly behind one plane: with radius 3, a distance of -2
    // passes and -4 fails. A sphere just outside a corner may still pass, which costs a draw but
    // loses nothing.
    bool Visible(const Vec3& centre, float radius) const {
        for (const Vec4& p : planes) {
            if (glm::dot(Vec3(p), centre) + p.w < -radius) return false;
        }
        return true;
    }
};

}  // namespace

GlRenderer::GlRenderer(Engine& engine, FontLibrary& fonts)
    : engine_(engine), fonts_(fonts), textures_(fonts) {}

GlRenderer::~GlRenderer() {
    if (flatSampler_ != 0) glDeleteSamplers(1, &flatSampler_);
    if (smoothSampler_ != 0) glDeleteSamplers(1, &smoothSampler_);
    if (crispSampler_ != 0) glDeleteSamplers(1, &crispSampler_);
    if (smoothTopSampler_ != 0) glDeleteSamplers(1, &smoothTopSampler_);
    if (crispTopSampler_ != 0) glDeleteSamplers(1, &crispTopSampler_);
    if (shadowFbo_ != 0) glDeleteFramebuffers(1, &shadowFbo_);
    if (shadowTexture_ != 0) glDeleteTextures(1, &shadowTexture_);
    if (keptFbo_ != 0) glDeleteFramebuffers(1, &keptFbo_);
    if (keptTexture_ != 0) glDeleteTextures(1, &keptTexture_);
}

bool GlRenderer::Create(std::string& error) {
    meshes_.Create();
    textures_.Create();
    std::string why;
    if (MeshVariant(0) == nullptr) {
        error = "shader build failed";
        return false;
    }
    if (!shadowProgram_.Build(shaders::SHADOW_VS, shaders::SHADOW_FS, why) ||
        !quadProgram_.Build(shaders::QUAD_VS, shaders::QUAD_FS, why, "#define SMOOTH smooth\n") ||
        !quadParallelProgram_.Build(shaders::QUAD_VS, shaders::QUAD_FS, why, "#define SMOOTH noperspective\n") ||
        !uiPlainProgram_.Build(shaders::UI_VS, shaders::UI_FS, why, "#define UI_KIND 0\n") ||
        !uiTexturedProgram_.Build(shaders::UI_VS, shaders::UI_FS, why, "#define UI_KIND 1\n") ||
        !uiProgram_.Build(shaders::UI_VS, shaders::UI_FS, why, "#define UI_KIND 2\n")) {
        error = "shader build failed: " + why;
        return false;
    }
    worldQuads_ = std::make_unique<WorldQuads>(engine_, textures_, fonts_);
    worldQuads_->Create();
    uiPainter_ = std::make_unique<UiPainter>(engine_, textures_);
    uiPainter_->Create();
    globePainter_ = std::make_unique<GlGlobePainter>(engine_);
    if (!globePainter_->Create(why)) {
        error = "shader build failed: " + why;
        return false;
    }
    // Quads and the interface sample without mipmaps: one level is a quarter of the
    // work of blending two on a software rasterizer, and they are drawn near full size.
    glGenSamplers(1, &flatSampler_);
    glSamplerParameteri(flatSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(flatSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(flatSampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(flatSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Surfaces repeat their pictures. Below the highest quality they take the
    // nearest texel of the nearest level: the ground is drawn about a texel per
    // pixel, so it looks the same, and blending four texels costs a software
    // rasterizer about as much as the rest of the ground's shading.
    // The "top" ones serve flat things known to be drawn from the largest level
    // (FlatPictureLevel): the same pixels without working out a level at each one.
    for (auto [sampler, smooth, top] :
         {std::tuple{&smoothSampler_, true, false}, std::tuple{&crispSampler_, false, false},
          std::tuple{&smoothTopSampler_, true, true}, std::tuple{&crispTopSampler_, false, true}}) {
        glGenSamplers(1, sampler);
        glSamplerParameteri(*sampler, GL_TEXTURE_MIN_FILTER,
                            top ? (smooth ? GL_LINEAR : GL_NEAREST)
                                : (smooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST));
        glSamplerParameteri(*sampler, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
        glSamplerParameteri(*sampler, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glSamplerParameteri(*sampler, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    glDepthFunc(GL_LEQUAL);
    created_ = true;
    return true;
}

void GlRenderer::SetFramebufferSize(int width, int height) {
    // Keeps the sizes at 1 or more, so a window reported as 0 x 0 still gives a usable viewport.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

// ---------------------------------------------------------------- frame

void GlRenderer::RenderFrame() {
    if (!created_) return;
    stats_ = {};
    // Hands the kept shadow map to the first camera of this frame that asks for shadows.
    keptInFrame_ = false;
    // Waits for earlier GPU work, so that it is not counted in the first pass measured.
    if (passTiming_) {
        glFinish();
        passStart_ = std::chrono::steady_clock::now();
    }
    library_ = TextureLibrary::Of(engine_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    // glClear obeys the depth mask: with writing off, the depth clear below would do nothing.
    glDepthMask(GL_TRUE);
    std::vector<Camera*> cameras = Camera::AllInDrawOrder(engine_);
    // A first camera that clears the screen itself saves clearing it twice.
    if (cameras.empty() || cameras.front()->clearFlags != CameraClearFlags::SOLID_COLOR) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    // Both lists serve all cameras of the frame; DrawCamera only filters them by culling mask and
    // frustum.
    CollectMeshes();
    FindLights();
    MarkPass(stats_.passMs.collect);
    for (Camera* camera : cameras) {
        DrawCamera(*camera);
        ++stats_.cameras;
    }
    // The interface ignores depth and facing, so what is painted later covers what was painted
    // earlier.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBindSampler(0, flatSampler_);
    uiPainter_->Draw({&uiPlainProgram_, &uiTexturedProgram_, &uiProgram_}, width_, height_, stats_);
    // A bound sampler overrides the filtering of whatever texture sits on the unit, so it is
    // removed once the pass is over.
    glBindSampler(0, 0);
    glDisable(GL_BLEND);
    textures_.EndFrame();
    MarkPass(stats_.passMs.ui);
}

// Adds the time since the previous mark to the slot. It adds rather than assigns because the
// camera passes repeat: 2 ms and 3 ms from two cameras become 5. glFinish makes the GPU's work
// count, but stalls the pipeline, so it runs only with timing switched on.
void GlRenderer::MarkPass(double& slot) {
    if (!passTiming_) return;
    glFinish();
    auto now = std::chrono::steady_clock::now();
    slot += std::chrono::duration<double, std::milli>(now - passStart_).count();
    passStart_ = now;
}

// Worked out once per animator and frame, since many meshes can hang under one. CollectMeshes
// empties the cache, so the addresses used as keys do not outlast the frame's list.
Mat4 GlRenderer::PoseCorrection(const Animator& animator) {
    auto it = poses_.find(&animator);
    if (it != poses_.end()) return it->second;
    AnimatorPose pose = AnimatorPose::Of(animator);
    Mat4 correction(1.0f);
    if (!pose.IsIdentity()) {
        // Pose in the animated object's own space, applied to everything under it.
        Mat4 world = animator.GetTransform().LocalToWorldMatrix();
        // Read from right to left: into the animator's space, pose, back to the world. With an
        // unturned animator at x = 5 and a pose that lifts by 1, the point (5, 0, 0) goes to (0,
        // 0, 0), (0, 1, 0) and then (5, 1, 0).
        correction = world * pose.LocalMatrix() * glm::inverse(world);
    }
    poses_.emplace(&animator, correction);
    return correction;
}

Mat4 GlRenderer::LimbCorrection(const LimbMotion& limb, const Animator& animator) {
    auto it = limbs_.find(&limb);
    if (it != limbs_.end()) return it->second;
    Quat turn = limb.Turn(animator);
    Mat4 correction(1.0f);
    // A quaternion with w near 1 or -1 is no turn at all, since q and -q mean the same rotation.
    // The matrix inverse is then skipped.
    if (std::abs(std::abs(turn.w) - 1.0f) > 1e-7f) {
        // About the limb's own origin and axes, before the whole body's pose.
        Mat4 world = limb.GetTransform().LocalToWorldMatrix();
        correction = world * glm::mat4_cast(turn) * glm::inverse(world);
    }
    limbs_.emplace(&limb, correction);
    return correction;
}

// Rebuilds items_ from the enabled renderers, with all that culling, sorting and drawing need
// later worked out in advance. The pose caches are emptied first, because transforms may have
// changed since the last frame.
void GlRenderer::CollectMeshes() {
    items_.clear();
    poses_.clear();
    limbs_.clear();
    for (MeshRenderer* r : engine_.FindObjectsOfType<MeshRenderer>()) {
        if (!r->Enabled() || r->mesh == PrimitiveMesh::NONE) continue;
        const Material& m = r->SharedMaterial() ? *r->SharedMaterial() : DefaultMaterial();
        Object& o = r->GetGameObject();
        Mat4 model = o.GetTransform().LocalToWorldMatrix();
        if (Animator* a = o.GetComponentInParent<Animator>(); a != nullptr && a->Enabled()) {
            if (const LimbMotion* limb = o.GetComponentInParent<LimbMotion>();
                limb != nullptr && limb->Enabled()) {
                // The matrix on the left acts later, so the limb turns first and the body's pose
                // then carries the turned limb along. Swapping the two would turn the limb about a
                // place the pose has already moved it from.
                model = LimbCorrection(*limb, *a) * model;
            }
            model = PoseCorrection(*a) * model;
        }
        MeshItem it;
        it.key = r;
        it.mesh = r->mesh;
        it.material = &m;
        it.data.model = model;
        glm::mat3 linear(model);
        // The inverse transpose keeps normals perpendicular under uneven scale: a model scaled by
        // (2, 1, 1) scales its normals by (0.5, 1, 1). A model flattened to zero volume has no
        // inverse, so its plain matrix is used.
        it.data.normal = std::abs(glm::determinant(linear)) > 1e-12f ? glm::inverseTranspose(linear) : linear;
        it.data.color = m.color;
        it.data.emission = m.emissionColor;
        it.data.params = Vec4(m.unlit ? 1.0f : 0.0f, r->receiveShadows ? 1.0f : 0.0f, m.alphaCutoff, 0.0f);
        it.data.uvTransform = Vec4(m.textureScale, m.textureOffset);
        const MeshData& md = MeshData::Primitive(r->mesh);
        Vec3 half = (md.boundsMax - md.boundsMin) * 0.5f;
        it.centre = Vec3(model * Vec4((md.boundsMin + md.boundsMax) * 0.5f, 1.0f));
        // The lengths of the model's columns are its scale along each axis. Half extents of 0.5
        // with scale (2, 1, 1) become (1, 0.5, 0.5), so the radius is about 1.22 and reaches the
        // box's corners however it is turned.
        Vec3 axisScale(glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2])));
        it.radius = glm::length(half * axisScale);
        // Masking with 31 keeps the shift inside the 32-bit mask, where a larger one would be
        // undefined; layer 33 therefore shares bit 1 with layer 1.
        it.layerBit = 1u << (static_cast<unsigned>(o.Layer()) & 31u);
        it.sortingOrder = r->sortingOrder;
        // Additive materials count as transparent even without the flag, because they need
        // blending. They therefore cast no shadow either.
        it.transparent = m.transparent || m.additive;
        it.additive = m.additive;
        it.doubleSided = m.doubleSided;
        it.castShadows = r->castShadows && !it.transparent;
        items_.push_back(it);
    }
}

// Picks the strongest directional light as the sun and puts every other lit light in the point
// list. Between equal intensities the first one found wins. Without a directional light sun_ stays
// reset, which turns shadows off and sets the light colour to black.
void GlRenderer::FindLights() {
    sun_ = {};
    pointLights_.clear();
    const Light* best = nullptr;
    for (Light* l : engine_.FindObjectsOfType<Light>()) {
        if (!l->Enabled() || l->intensity <= 0.0f) continue;
        if (l->type == LightType::DIRECTIONAL) {
            if (best == nullptr || l->intensity > best->intensity) best = l;
        } else {
            pointLights_.push_back(l);
        }
    }
    if (best != nullptr) {
        sun_.present = true;
        sun_.direction = best->Direction();
        sun_.rotation = best->GetTransform().Rotation();
        sun_.color = Vec3(best->color) * best->intensity;
        sun_.shadowStrength = Clamp01(best->shadowStrength);
    }
}

int GlRenderer::ShadowMapSize(float extent) const {
    // Enough texels for soldiers' shadows, no more: filling and clearing the map is
    // paid per texel. The soft filter spreads an edge over about three texels, so
    // 4 cm ones (8 cm at the lowest quality) give a penumbra of a few screen pixels.
    bool high = engine_.GetApplication().qualityLevel >= 1;
    // An extent of 30 wants 750 texels at the higher setting, rounded up to 6 * 128 = 768; at the
    // lowest it wants 375 and gets 384. Past the upper limit the size stops growing and the texels
    // get coarser instead.
    float wanted = extent / (high ? 0.04f : 0.08f);
    // Multiples of 128 texels track the area closely without reallocating every frame.
    int size = static_cast<int>(std::ceil(wanted / 128.0f)) * 128;
    return std::clamp(size, 256, high ? 2048 : 1024);
}

// ---------------------------------------------------------------- one camera

void GlRenderer::DrawCamera(Camera& camera) {
    Mat4 lightViewProjection(1.0f);
    float texelWorld = 0.0f;
    bool shadows = sun_.present && sun_.shadowStrength > 0.0f &&
                   RenderShadowMap(camera, lightViewProjection, texelWorld);
    MarkPass(stats_.passMs.shadows);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    glDepthMask(GL_TRUE);
    if (camera.clearFlags == CameraClearFlags::SOLID_COLOR) {
        const Color& bg = camera.backgroundColor;
        glClearColor(bg.x, bg.y, bg.z, 1.0f);
        // Under a ground that fills the view every pixel is drawn anyway: clearing
        // the colour too would only cost another pass over the screen.
        glClear(GroundFillsView(camera) ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clearFlags == CameraClearFlags::DEPTH_ONLY) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    Mat4 viewProjection = camera.ViewProjectionMatrix();
    Frustum frustum = Frustum::From(viewProjection);
    Vec3 eye = camera.GetTransform().Position();
    std::vector<const MeshItem*> opaque;
    std::vector<const MeshItem*> transparent;
    for (const MeshItem& it : items_) {
        if ((camera.cullingMask & it.layerBit) == 0 || !frustum.Visible(it.centre, it.radius)) continue;
        (it.transparent ? transparent : opaque).push_back(&it);
    }

    // Stars behind everything, then globes, before the meshes that stand in front.
    globePainter_->Draw(camera, stats_);

    pass_.viewProjection = viewProjection;
    PreparePass(camera, lightViewProjection, texelWorld, shadows);
    for (MeshItem& it : items_) {
        it.pictureLevel = pass_.orthographic && Flat(it.mesh) && !it.material->texture.empty()
                              ? FlatPictureLevel(it)
                              : std::numeric_limits<float>::quiet_NaN();
    }
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    DrawMeshList(opaque, false);
    MarkPass(stats_.passMs.opaque);

    std::stable_sort(transparent.begin(), transparent.end(), [&eye](const MeshItem* a, const MeshItem* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return glm::distance2(a->centre, eye) > glm::distance2(b->centre, eye);
    });
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    DrawMeshList(transparent, true);
    MarkPass(stats_.passMs.transparent);

    glDisable(GL_CULL_FACE);
    glBindSampler(0, flatSampler_);
    worldQuads_->Draw(camera, pass_.orthographic && flatShortcuts_ ? quadParallelProgram_ : quadProgram_,
                      pointLights_, stats_);
    glBindSampler(0, 0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    MarkPass(stats_.passMs.quads);
}

bool GlRenderer::GroundFillsView(const Camera& camera) const {
    return GroundUnderView(camera) > -1e30f;
}

float GlRenderer::GroundUnderView(const Camera& camera) const {
    const Mat4 clipToWorld = glm::inverse(camera.ViewProjectionMatrix());
    for (const MeshItem& it : items_) {
        if (it.mesh != PrimitiveMesh::PLANE || it.transparent || it.material->alphaCutoff > 0.0f ||
            (camera.cullingMask & it.layerBit) == 0)
            continue;
        // Every corner of the view, from the near plane to the far one, crosses the
        // plane's front inside its edges: then every line of sight in between does.
        const Mat4 toLocal = glm::inverse(it.data.model) * clipToWorld;
        bool fills = true;
        for (float cx : {-1.0f, 1.0f}) {
            for (float cy : {-1.0f, 1.0f}) {
                Vec4 a = toLocal * Vec4(cx, cy, -1.0f, 1.0f);
                Vec4 b = toLocal * Vec4(cx, cy, 1.0f, 1.0f);
                if (std::abs(a.w) < 1e-12f || std::abs(b.w) < 1e-12f) return false;
                Vec3 nearPoint = Vec3(a) / a.w;
                Vec3 farPoint = Vec3(b) / b.w;
                if (nearPoint.y <= 0.0f || farPoint.y >= 0.0f) {
                    fills = false;
                    break;
                }
                Vec3 hit = glm::mix(nearPoint, farPoint, nearPoint.y / (nearPoint.y - farPoint.y));
                // A texel's width inside the plane's 10 x 10 units, for rounding.
                if (std::abs(hit.x) > 4.99f || std::abs(hit.z) > 4.99f) {
                    fills = false;
                    break;
                }
            }
            if (!fills) break;
        }
        if (fills) {
            float lowest = 1e30f;
            for (float x : {-5.0f, 5.0f}) {
                for (float z : {-5.0f, 5.0f})
                    lowest = std::min(lowest, (it.data.model * Vec4(x, 0.0f, z, 1.0f)).y);
            }
            return lowest;
        }
    }
    return -std::numeric_limits<float>::infinity();
}

void GlRenderer::PreparePass(Camera& camera, const Mat4& lightViewProjection, float texelWorld,
                             bool shadows) {
    pass_.lightViewProjection = lightViewProjection;
    pass_.shadowTexelWorld = texelWorld;
    pass_.shadows = shadows;
    pass_.fog = RenderSettings::Current(engine_).fog;
    pass_.eye = camera.GetTransform().Position();
    // The projection's last row says whether depth divides: (0, 0, 0, 1) it does not.
    const Mat4& vp = pass_.viewProjection;
    pass_.orthographic = vp[0][3] == 0.0f && vp[1][3] == 0.0f && vp[2][3] == 0.0f && vp[3][3] == 1.0f;
    pass_.viewDirection = camera.GetTransform().Forward();
    ++pass_.stamp;
    // The nearest point lights to the camera.
    Vec3 eye = pass_.eye;
    std::vector<const Light*> lights = pointLights_;
    std::sort(lights.begin(), lights.end(), [&eye](const Light* a, const Light* b) {
        return glm::distance2(a->GetTransform().Position(), eye) <
               glm::distance2(b->GetTransform().Position(), eye);
    });
    pass_.pointCount = std::min(static_cast<int>(lights.size()), shaders::MAX_POINT_LIGHTS);
    for (int i = 0; i < pass_.pointCount; ++i) {
        const Light* l = lights[static_cast<size_t>(i)];
        pass_.pointPositions[i] = Vec4(l->GetTransform().Position(), std::max(l->range, 1e-3f));
        pass_.pointColours[i] = Vec4(Vec3(l->color) * l->intensity, 1.0f);
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadows ? shadowTexture_ : 0);
    glActiveTexture(GL_TEXTURE0);
}

namespace {
constexpr int KEY_TEXTURED = 1;
constexpr int KEY_CUTOUT = 2;
constexpr int KEY_UNLIT = 4;
constexpr int KEY_POINT_SHIFT = 8;  // four bits: how many point lights
constexpr int KEY_SHADOWS = 16;
constexpr int KEY_FOG = 32;
constexpr int KEY_SHEEN = 64;
constexpr int KEY_SOFT_SHADOWS = 128;
constexpr int KEY_PARALLEL = 1 << 12;
constexpr int KEY_FLAT_LIGHT = 1 << 13;
constexpr int KEY_GIVEN_LEVEL = 1 << 14;
constexpr int KEY_SHORTCUTS = KEY_PARALLEL | KEY_FLAT_LIGHT | KEY_GIVEN_LEVEL;
}  // namespace

int GlRenderer::VariantKey(const MeshItem& item) const {
    const Material& m = *item.material;
    int key = 0;
    if (!m.texture.empty()) key |= KEY_TEXTURED;
    if (m.alphaCutoff > 0.0f) key |= KEY_CUTOUT;
    if (m.unlit) {
        key |= KEY_UNLIT;
    } else {
        key |= pass_.pointCount << KEY_POINT_SHIFT;
        if (pass_.shadows) key |= KEY_SHADOWS;
        if (pass_.shadows && engine_.GetApplication().qualityLevel >= 1) key |= KEY_SOFT_SHADOWS;
        if (engine_.GetApplication().qualityLevel >= 2) key |= KEY_SHEEN;
    }
    if (pass_.fog) key |= KEY_FOG;
    if (!flatShortcuts_) return key;
    // Without a divide by depth, straight interpolation is the same and cheaper.
    if (pass_.orthographic) key |= KEY_PARALLEL;
    // One normal all over the ground: the light worked out per vertex is the same at
    // each. (Other flat faces gain too little for the programs and memory it takes.)
    if (item.mesh == PrimitiveMesh::PLANE && !m.unlit) key |= KEY_FLAT_LIGHT;
    // On one flat face in a parallel view the picture's scale is the same everywhere:
    // its mip level is worked out once instead of at every pixel.
    if (Flat(item.mesh) && (key & KEY_TEXTURED) != 0 && !TopLevelOnly(item) && !std::isnan(item.pictureLevel))
        key |= KEY_GIVEN_LEVEL;
    return key;
}

bool GlRenderer::TopLevelOnly(const MeshItem& item) const {
    // Below half a level every filter reads the largest level only.
    return flatShortcuts_ && item.pictureLevel < 0.5f;
}

float GlRenderer::FlatPictureLevel(const MeshItem& item) {
    const Material& m = *item.material;
    const GlTexture& picture = textures_.Image(library_, m.texture);
    // Screen pixels moved per unit along the item's own x and z (a plane) or x and y.
    const Mat4 toScreen = pass_.viewProjection * item.data.model;
    const Vec2 half(0.5f * static_cast<float>(width_), 0.5f * static_cast<float>(height_));
    const Vec2 a = Vec2(toScreen[0]) * half;
    const Vec2 b = Vec2(toScreen[item.mesh == PrimitiveMesh::QUAD ? 1 : 2]) * half;
    const float det = a.x * b.y - a.y * b.x;
    if (std::abs(det) < 1e-12f) return std::numeric_limits<float>::quiet_NaN();
    // The mesh's uv runs once over its size: 10 units a plane, 1 the others.
    const float span = item.mesh == PrimitiveMesh::PLANE ? 10.0f : 1.0f;
    const Vec2 texels =
        m.textureScale / span * Vec2(static_cast<float>(picture.width), static_cast<float>(picture.height));
    // Local units per screen pixel (the inverse of [a b]), then texels per pixel.
    const Vec2 localPerX = Vec2(b.y, -a.y) / det;
    const Vec2 localPerY = Vec2(-b.x, a.x) / det;
    const float perX = glm::length(localPerX * texels);
    const float perY = glm::length(localPerY * texels);
    return std::clamp(std::log2(std::max({perX, perY, 1e-6f})), -16.0f, 16.0f);
}

GlProgram* GlRenderer::MeshVariant(int key) {
    auto it = meshVariants_.find(key);
    if (it != meshVariants_.end()) return it->second.get();
    auto define = [](const char* name, int value) {
        return "#define " + std::string(name) + " " + std::to_string(value) + "\n";
    };
    std::string defines =
        define("TEXTURED", (key & KEY_TEXTURED) != 0 ? 1 : 0) +
        define("CUTOUT", (key & KEY_CUTOUT) != 0 ? 1 : 0) + define("UNLIT", (key & KEY_UNLIT) != 0 ? 1 : 0) +
        define("POINT_LIGHTS", (key >> KEY_POINT_SHIFT) & 15) +
        define("SHADOWS", (key & KEY_SHADOWS) != 0 ? 1 : 0) + define("FOG", (key & KEY_FOG) != 0 ? 1 : 0) +
        define("SHEEN", (key & KEY_SHEEN) != 0 ? 1 : 0) +
        define("SOFT_SHADOWS", (key & KEY_SOFT_SHADOWS) != 0 ? 1 : 0) +
        "#define SMOOTH " + std::string((key & KEY_PARALLEL) != 0 ? "noperspective" : "smooth") + "\n" +
        "#define LIGHTING " + std::string((key & KEY_FLAT_LIGHT) != 0 ? "flat" : "SMOOTH") + "\n" +
        define("GIVEN_LOD", (key & KEY_GIVEN_LEVEL) != 0 ? 1 : 0);
    auto program = std::make_unique<GlProgram>();
    std::string error;
    if (!program->Build(shaders::MESH_VS, shaders::MESH_FS, error, defines)) {
        Log::Error("Mesh shader " + std::to_string(key) + " failed: " + error);
        program.reset();
    }
    GlProgram* raw = program.get();
    meshVariants_.emplace(key, std::move(program));
    return raw;
}

void GlRenderer::ApplyPassUniforms(GlProgram& p, int key) {
    // Uniform values stay in a program until they are changed, so once per variant and camera is
    // enough. The caller must already have the program in use, because glUniform calls go to the
    // current one.
    int& stamp = variantStamps_[key];
    if (stamp == pass_.stamp) return;
    stamp = pass_.stamp;
    const RenderSettings& settings = RenderSettings::Current(engine_);
    p.Set("uViewProjection", pass_.viewProjection);
    p.Set("uTexture", 0);
    p.Set("uShadowMap", 1);
    p.Set("uLightViewProjection", pass_.lightViewProjection);
    p.Set("uShadowStrength", sun_.shadowStrength);
    p.Set("uShadowTexel", pass_.shadowTexelWorld);
    // The step from one texel to the next in texture coordinates, or 0 while no map has been made.
    p.Set("uShadowTexelUv", shadowSize_ > 0 ? 1.0f / static_cast<float>(shadowSize_) : 0.0f);
    // About one centimetre of depth, whatever range the map covers this frame.
    p.Set("uShadowBias", 0.01f / std::max(shadowDepthRange_, 0.01f));
    p.Set("uLightDirection", sun_.direction);
    p.Set("uLightColor", sun_.present ? sun_.color : Vec3(0.0f));
    p.Set("uAmbientSky", Vec3(settings.ambientSkyColor) * settings.ambientIntensity);
    p.Set("uAmbientGround", Vec3(settings.ambientGroundColor) * settings.ambientIntensity);
    p.Set("uCameraPosition", pass_.eye);
    p.Set("uViewDirection", pass_.viewDirection);
    p.Set("uFog", Vec4(settings.fogStartDistance, settings.fogEndDistance, 0.0f, 0.0f));
    p.Set("uFogColor", Vec3(settings.fogColor));
    if (pass_.pointCount > 0) {
        p.SetArray("uPointPositionRange", pass_.pointPositions, pass_.pointCount);
        p.SetArray("uPointColor", pass_.pointColours, pass_.pointCount);
    }
}

void GlRenderer::DrawMeshList(std::vector<const MeshItem*>& items, bool transparent) {
    if (items.empty()) return;
    // The cheaper ways of drawing the same pixels come last, so that they leave the
    // order of drawing (and with it which of two equally near surfaces shows) alone.
    auto key = [this](const MeshItem* m) {
        const int variant = VariantKey(*m);
        return std::make_tuple(variant & ~KEY_SHORTCUTS, m->doubleSided, static_cast<int>(m->mesh),
                               std::string_view(m->material->texture), variant, TopLevelOnly(*m));
    };
    if (!transparent) {
        // Near things first so that what they hide is never shaded; the ground last.
        const Vec3 eye = pass_.eye;
        auto ground = [](const MeshItem* m) {
            return m->mesh == PrimitiveMesh::PLANE || m->mesh == PrimitiveMesh::DISC;
        };
        std::stable_sort(items.begin(), items.end(), [&](const MeshItem* a, const MeshItem* b) {
            auto ka = std::tuple_cat(std::make_tuple(ground(a)), key(a));
            auto kb = std::tuple_cat(std::make_tuple(ground(b)), key(b));
            if (ka != kb) return ka < kb;
            return glm::distance2(a->centre, eye) < glm::distance2(b->centre, eye);
        });
    }
    upload_.clear();
    for (const MeshItem* it : items) {
        upload_.push_back(it->data);
        if ((VariantKey(*it) & KEY_GIVEN_LEVEL) != 0) upload_.back().params.w = it->pictureLevel;
    }
    meshes_.UploadInstances(upload_);
    GlProgram* current = nullptr;
    GLuint boundSampler = 0;
    size_t n = items.size();
    for (size_t i = 0; i < n;) {
        size_t j = i + 1;
        auto k = key(items[i]);
        while (j < n && key(items[j]) == k && items[j]->additive == items[i]->additive)
            ++j;
        const MeshItem& first = *items[i];
        int variant = std::get<4>(k);
        GlProgram* program = MeshVariant(variant);
        if (program == nullptr) {
            i = j;
            continue;
        }
        if (program != current) {
            program->Use();
            current = program;
        }
        ApplyPassUniforms(*program, variant);
        const bool smooth = engine_.GetApplication().qualityLevel >= 2;
        const GLuint sampler = std::get<5>(k) ? (smooth ? smoothTopSampler_ : crispTopSampler_)
                                              : (smooth ? smoothSampler_ : crispSampler_);
        if (sampler != boundSampler) {
            glBindSampler(0, sampler);
            boundSampler = sampler;
        }
        if (first.doubleSided) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
        }
        if (transparent) {
            glBlendFunc(GL_SRC_ALPHA, first.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        }
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, textures_.Image(library_, first.material->texture).id);
        meshes_.Draw(first.mesh, i, j - i);
        ++stats_.drawCalls;
        i = j;
    }
    stats_.meshes += static_cast<int>(n);
}

// ---------------------------------------------------------------- shadows

void GlRenderer::EnsureShadowMap(int size) {
    if (size == shadowSize_) return;
    if (shadowTexture_ == 0) glGenTextures(1, &shadowTexture_);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    // Float depth: a software rasterizer compares it without unpacking, the cheapest
    // of the depth formats to look up.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT32F, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    // Every lookup compares the four nearest texels and blends them: edges come out
    // smooth instead of in texel steps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    if (shadowFbo_ == 0) glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    shadowSize_ = size;
    shadowHoldsKept_ = false;
}

GlRenderer::Box2 GlRenderer::ShadowedView(const Camera& camera, const Mat4& lightView) const {
    // Only what the camera sees can show a shadow, and everything it sees lies
    // between the lowest and the highest visible surface: the view's box cut to that
    // height band. A camera looking down at the field sees far less of the sun's
    // plane that way than its whole depth range would cover.
    float low = 1e30f;
    float high = -1e30f;
    const Frustum frustum = Frustum::From(camera.ViewProjectionMatrix());
    for (const MeshItem& it : items_) {
        if ((camera.cullingMask & it.layerBit) == 0 || !frustum.Visible(it.centre, it.radius)) continue;
        if (it.mesh == PrimitiveMesh::PLANE) {
            // A plane's sphere is as tall as it is wide; its corners say how high it lies.
            for (float x : {-5.0f, 5.0f}) {
                for (float z : {-5.0f, 5.0f}) {
                    float y = (it.data.model * Vec4(x, 0.0f, z, 1.0f)).y;
                    low = std::min(low, y);
                    high = std::max(high, y);
                }
            }
        } else {
            low = std::min(low, it.centre.y - it.radius);
            high = std::max(high, it.centre.y + it.radius);
        }
    }
    float reach = std::min(camera.farClipPlane, RenderSettings::Current(engine_).shadowDistance);
    Vec3 corners[8];
    int n = 0;
    for (float d : {camera.nearClipPlane, std::max(camera.nearClipPlane, reach)}) {
        for (float vx : {0.0f, 1.0f}) {
            for (float vy : {0.0f, 1.0f})
                corners[n++] = camera.ViewportToWorldPoint(Vec3(vx, vy, d));
        }
    }
    // Under a ground that fills the view nothing shows (the fallen sinking away).
    if (const float floor = GroundUnderView(camera); floor > low) low = floor;
    Box2 view;
    auto add = [&](const Vec3& p) { view.Add(Vec2(lightView * Vec4(p, 1.0f)), 0.0f); };
    if (low > high) {
        for (const Vec3& c : corners)
            add(c);
        return view;
    }
    // Whole metres, so that the band (and with it the kept map) stays put while
    // things move a little up and down.
    low = std::floor(low) - 0.5f;
    high = std::ceil(high) + 0.5f;
    // The twelve edges of the view's box, each cut to the band: the cut box's
    // corners are among the ends of the cut edges.
    static constexpr int EDGES[12][2] = {{0, 1}, {2, 3}, {0, 2}, {1, 3}, {4, 5}, {6, 7},
                                         {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (const auto& e : EDGES) {
        Vec3 a = corners[e[0]];
        Vec3 b = corners[e[1]];
        float t0 = 0.0f;
        float t1 = 1.0f;
        float dy = b.y - a.y;
        if (std::abs(dy) < 1e-6f) {
            if (a.y < low || a.y > high) continue;
        } else {
            float ta = (low - a.y) / dy;
            float tb = (high - a.y) / dy;
            t0 = std::max(t0, std::min(ta, tb));
            t1 = std::min(t1, std::max(ta, tb));
            if (t0 > t1) continue;
        }
        add(glm::mix(a, b, t0));
        add(glm::mix(a, b, t1));
    }
    return view;
}

bool GlRenderer::RenderShadowMap(Camera& camera, Mat4& lightViewProjection, float& texelWorld) {
    Mat4 lightView = glm::mat4_cast(glm::inverse(sun_.rotation));
    // Casters that stand still come from the kept map: the first camera with shadows
    // in each frame keeps one (the battle has one).
    const bool keeping = !keptInFrame_;
    keptInFrame_ = true;
    if (keeping) casterCache_.BeginFrame();
    // Sunlight comes from above: what lies wholly under a ground that fills the view
    // can only shade what nobody sees.
    const float floor = GroundUnderView(camera);
    auto casts = [&camera, floor](const MeshItem& it) {
        return it.castShadows && (camera.cullingMask & it.layerBit) != 0 && it.centre.y + it.radius >= floor;
    };
    // The map covers what casts shadows inside the camera's view out to the shadow distance.
    Box2 casters;
    for (const MeshItem& it : items_) {
        if (!casts(it)) continue;
        casters.Add(Vec2(lightView * Vec4(it.centre, 1.0f)), it.radius);
        if (keeping) casterCache_.Add(it.key, {it.mesh, it.doubleSided, it.data.model});
    }
    if (keeping) casterCache_.EndFrame();
    if (casters.Empty()) return false;
    Box2 view = ShadowedView(camera, lightView);
    Box2 area;
    area.min = glm::max(casters.min, view.min);
    area.max = glm::min(casters.max, view.max);
    if (area.Empty()) return false;
    // The kept map covers the whole view: soldiers coming in over its edge would
    // otherwise stretch the casters' box and make the map again and again.
    if (keeping) area = view;
    // Depth covers the casters only: what lies beyond the farthest of them (the
    // ground) is compared at the far end by the shaders, and a tight range keeps the
    // depth steps small enough for a small bias.
    auto depthRange = [&](const Vec2& lo, const Vec2& hi, float& nearZ, float& farZ) {
        nearZ = 1e30f;
        farZ = -1e30f;
        for (const MeshItem& it : items_) {
            if (!casts(it)) continue;
            Vec3 c = Vec3(lightView * Vec4(it.centre, 1.0f));
            if (c.x + it.radius < lo.x || c.x - it.radius > hi.x || c.y + it.radius < lo.y ||
                c.y - it.radius > hi.y)
                continue;
            nearZ = std::min(nearZ, c.z - it.radius);
            farZ = std::max(farZ, c.z + it.radius);
        }
    };
    float nearZ = 0.0f;
    float farZ = 0.0f;
    depthRange(area.min, area.max, nearZ, farZ);
    if (nearZ >= farZ) return false;

    // The kept map serves while it holds what it should and its square still covers
    // the casters in view at the same detail; otherwise it is made again, a little
    // larger, so that soldiers walking about do not remake it every frame.
    float wantedExtent = std::max(area.max.x - area.min.x, area.max.y - area.min.y) * 1.02f;
    KeptMap fresh;
    KeptMap& k = keeping ? kept_ : fresh;
    bool reuse = keeping && k.valid && k.lightView == lightView && !casterCache_.Broken() &&
                 !casterCache_.WantsRemake() &&
                 glm::all(glm::greaterThanEqual(area.min, k.lo)) && glm::all(glm::lessThanEqual(area.max, k.hi)) &&
                 nearZ >= k.nearZ && farZ <= k.farZ && k.extent <= wantedExtent * 1.15f &&
                 ShadowMapSize(k.extent) == k.size;
    if (!reuse) {
        Vec2 grow(wantedExtent * 0.05f);
        area.min -= grow;
        area.max += grow;
        // A square map whose texels stay put while the view moves, so edges do not crawl.
        k.extent = std::max(area.max.x - area.min.x, area.max.y - area.min.y) * 1.02f;
        k.size = ShadowMapSize(k.extent);
        float texel = k.extent / static_cast<float>(k.size);
        Vec2 centre = glm::floor((area.min + area.max) * 0.5f / texel) * texel;
        k.lo = centre - Vec2(k.extent * 0.5f);
        k.hi = centre + Vec2(k.extent * 0.5f);
        depthRange(k.lo, k.hi, k.nearZ, k.farZ);
        k.nearZ -= 1.0f;
        k.farZ += 1.0f;
        k.lightView = lightView;
        k.valid = false;
    }
    int size = k.size;
    EnsureShadowMap(size);
    stats_.shadowMapSize = std::max(stats_.shadowMapSize, size);
    texelWorld = k.extent / static_cast<float>(size);
    Mat4 projection = glm::orthoLH_NO(k.lo.x, k.hi.x, k.lo.y, k.hi.y, k.nearZ - 0.5f, k.farZ + 0.5f);
    lightViewProjection = projection * lightView;
    shadowDepthRange_ = k.farZ - k.nearZ + 1.0f;

    Frustum lightFrustum = Frustum::From(lightViewProjection);
    std::vector<const MeshItem*> kept;
    std::vector<const MeshItem*> moving;
    for (const MeshItem& it : items_) {
        if (!casts(it) || !lightFrustum.Visible(it.centre, it.radius))
            continue;
        bool still = keeping && (reuse ? casterCache_.InMap(it.key) : casterCache_.Settled(it.key));
        (still ? kept : moving).push_back(&it);
    }

    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    shadowProgram_.Use();
    shadowProgram_.Set("uLightViewProjection", lightViewProjection);
    glViewport(0, 0, size, size);
    if (keeping && !reuse) {
        // The still casters, once, into the kept map.
        EnsureKeptMap(size);
        glBindFramebuffer(GL_FRAMEBUFFER, keptFbo_);
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawCasters(kept);
        casterCache_.MapMade();
        k.valid = true;
        ++stats_.shadowMapsKept;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    if (keeping) {
        // The still casters' depths, then what moves over them. The map still holds
        // them wherever last frame's movers did not draw: only those patches are copied.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, keptFbo_);
        if (reuse && shadowHoldsKept_ && patches_.Size() == size) {
            for (const ShadowMapPatches::Rect& r : patches_.Rects())
                glBlitFramebuffer(r.x0, r.y0, r.x1, r.y1, r.x0, r.y0, r.x1, r.y1, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        } else {
            glBlitFramebuffer(0, 0, size, size, 0, 0, size, size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, shadowFbo_);
        patches_.Reset(size);
        const float perTexel = static_cast<float>(size) / k.extent;
        for (const MeshItem* it : moving) {
            // The mesh's box in the sun's view, a texel wider on every side.
            const MeshData& md = MeshData::Primitive(it->mesh);
            const Mat4 m = lightView * it->data.model;
            const Vec3 half = (md.boundsMax - md.boundsMin) * 0.5f;
            const Vec2 c = Vec2(m * Vec4((md.boundsMin + md.boundsMax) * 0.5f, 1.0f));
            Vec2 reach(0.0f);
            for (int axis = 0; axis < 3; ++axis)
                reach += glm::abs(Vec2(m[axis])) * half[axis];
            const Vec2 lo = (c - reach - k.lo) * perTexel - Vec2(1.0f);
            const Vec2 hi = (c + reach - k.lo) * perTexel + Vec2(1.0f);
            patches_.Mark(lo.x, lo.y, hi.x, hi.y);
        }
        shadowHoldsKept_ = true;
        stats_.shadowTexelsRestored += static_cast<int>(patches_.Texels());
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
        moving.insert(moving.end(), kept.begin(), kept.end());
        kept.clear();
        shadowHoldsKept_ = false;
    }
    DrawCasters(moving);
    glDisable(GL_POLYGON_OFFSET_FILL);
    stats_.shadowCasters += static_cast<int>(moving.size());
    stats_.shadowCastersKept += static_cast<int>(kept.size());
    return true;
}

// Draws depth only, so grouping by culling and mesh is enough and materials play no part. The
// caller has already bound the target, the viewport and the shadow program. The list is reordered
// in place, and the upload replaces whatever the shared instance buffer held.
void GlRenderer::DrawCasters(std::vector<const MeshItem*>& drawn) {
    if (drawn.empty()) return;
    std::stable_sort(drawn.begin(), drawn.end(), [](const MeshItem* a, const MeshItem* b) {
        return std::make_pair(a->doubleSided, a->mesh) < std::make_pair(b->doubleSided, b->mesh);
    });
    upload_.clear();
    for (const MeshItem* it : drawn)
        upload_.push_back(it->data);
    meshes_.UploadInstances(upload_);
    for (size_t i = 0; i < drawn.size();) {
        size_t j = i + 1;
        // After sorting, equal pairs are neighbours: 300 cubes and 200 spheres, all single-sided,
        // take two draws.
        while (j < drawn.size() && drawn[j]->mesh == drawn[i]->mesh &&
               drawn[j]->doubleSided == drawn[i]->doubleSided)
            ++j;
        // Back faces are hidden behind front ones from the sun too: half the filling.
        if (drawn[i]->doubleSided) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
        }
        meshes_.Draw(drawn[i]->mesh, i, j - i);
        ++stats_.drawCalls;
        i = j;
    }
}

void GlRenderer::EnsureKeptMap(int size) {
    // A new size leaves the contents undefined. That is harmless because the one caller clears and
    // redraws the map right after this.
    if (size == keptSize_) return;
    if (keptTexture_ == 0) glGenTextures(1, &keptTexture_);
    glBindTexture(GL_TEXTURE_2D, keptTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT32F, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    // No comparison mode or smoothing here: the texture serves only as the source of a depth copy
    // and is not sampled by the shaders.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    if (keptFbo_ == 0) glGenFramebuffers(1, &keptFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, keptFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, keptTexture_, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    keptSize_ = size;
}

}  // namespace engine
