#include "backend/sdl/GlGlobePainter.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GlobeSurface.h"

namespace engine {

namespace {

// The sphere's own directions in; the raster's texel under each fragment and the
// texels half a screen pixel to each side out: where they differ there is a border,
// about a pixel wide at any zoom.
const char* const SURFACE_VS = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform float uRadius;
out vec3 vLocal;
out vec3 vWorld;
out vec2 vUv;
void main() {
    vLocal = aPosition;
    vUv = aUv;
    vec4 w = uModel * vec4(aPosition * uRadius, 1.0);
    vWorld = w.xyz;
    gl_Position = uViewProjection * w;
}
)";

const char* const SURFACE_FS = R"(#version 330 core
in vec3 vLocal;
in vec3 vWorld;
in vec2 vUv;
uniform usampler2D uIds;
uniform sampler2D uPalette;
uniform ivec2 uSize;
uniform int uPaletteSize;
uniform vec4 uBorder;
uniform vec4 uAir;
uniform vec3 uEye;
uniform vec3 uCentre;
uniform vec3 uLight;
out vec4 fragColor;

uniform vec2 uInvSize;
// Nearest texel; the sampler repeats across the date line and clamps at the poles.
uint IdAt(vec2 t) {
    return texture(uIds, t * uInvSize).r;
}

void main() {
    // The grid's texture coordinates are interpolated (its seam has its own vertices),
    // which a software rasterizer does far cheaper than inverse trigonometry.
    vec2 t = vUv * vec2(uSize);
    vec2 h = max(fwidth(t) * 0.6, vec2(0.01));
    uint id = IdAt(t - h * 0.5);
    int slot = int(id) < uPaletteSize ? int(id) : 0;
    vec3 colour = texelFetch(uPalette, ivec2(slot, 0), 0).rgb;
    // One texel to the right and one down of the pixel's corner: a border about a
    // pixel wide with two extra lookups.
    bool edge = IdAt(t + vec2(h.x * 0.5, -h.y * 0.5)) != id || IdAt(t + vec2(-h.x * 0.5, h.y * 0.5)) != id;
    if (edge) colour = mix(colour, uBorder.rgb, uBorder.a);
    vec3 n = normalize(vWorld - uCentre);
    vec3 toEye = normalize(uEye - vWorld);
    float lit = 0.62 + 0.38 * max(dot(n, uLight), 0.0);
    float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0);
    fragColor = vec4(mix(colour * lit, uAir.rgb, rim * uAir.a), 1.0);
}
)";

// The air: a ring facing the camera round the globe's outline, brightest at the
// globe's edge and clear at its outer edge. Only the ring's pixels are drawn.
const char* const AIR_VS = R"(#version 330 core
layout(location = 0) in vec2 aRing;  // angle in radians, 0 inner edge / 1 outer edge
uniform mat4 uViewProjection;
uniform vec3 uCentre;
uniform vec3 uRight;
uniform vec3 uUp;
uniform float uInner;
uniform float uOuter;
out float vT;
void main() {
    vT = aRing.y;
    float r = mix(uInner, uOuter, aRing.y);
    vec3 p = uCentre + (cos(aRing.x) * uRight + sin(aRing.x) * uUp) * r;
    gl_Position = uViewProjection * vec4(p, 1.0);
}
)";

const char* const AIR_FS = R"(#version 330 core
in float vT;
uniform vec4 uAir;
out vec4 fragColor;
void main() {
    float a = 1.0 - vT;
    fragColor = vec4(uAir.rgb, uAir.a * a * a);
}
)";

const char* const STARS_VS = R"(#version 330 core
layout(location = 0) in vec4 aStar;
uniform mat4 uViewProjection;
uniform mat3 uTurn;
uniform vec3 uEye;
uniform float uDistance;
uniform float uSize;
out float vBright;
void main() {
    vBright = aStar.w;
    gl_Position = uViewProjection * vec4(uEye + uTurn * aStar.xyz * uDistance, 1.0);
    gl_PointSize = uSize * (0.6 + 0.8 * aStar.w);
}
)";

const char* const STARS_FS = R"(#version 330 core
in float vBright;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    float r = length(gl_PointCoord - vec2(0.5));
    fragColor = vec4(uColor.rgb, uColor.a * vBright * (1.0 - smoothstep(0.25, 0.5, r)));
}
)";

constexpr int RINGS = 96;
constexpr int SEGMENTS = 192;
constexpr int AIR_SEGMENTS = 160;

}  // namespace

GlGlobePainter::~GlGlobePainter() {
    for (auto& [g, t] : textures_) {
        if (t.ids != 0) glDeleteTextures(1, &t.ids);
        if (t.palette != 0) glDeleteTextures(1, &t.palette);
    }
    if (sphereVao_ != 0) glDeleteVertexArrays(1, &sphereVao_);
    if (sphereVbo_ != 0) glDeleteBuffers(1, &sphereVbo_);
    if (sphereIbo_ != 0) glDeleteBuffers(1, &sphereIbo_);
    if (airVao_ != 0) glDeleteVertexArrays(1, &airVao_);
    if (airVbo_ != 0) glDeleteBuffers(1, &airVbo_);
    if (starVao_ != 0) glDeleteVertexArrays(1, &starVao_);
    if (starVbo_ != 0) glDeleteBuffers(1, &starVbo_);
}

bool GlGlobePainter::Create(std::string& error) {
    if (!surface_.Build(SURFACE_VS, SURFACE_FS, error) || !air_.Build(AIR_VS, AIR_FS, error) ||
        !stars_.Build(STARS_VS, STARS_FS, error))
        return false;
    struct Vertex {
        Vec3 position;
        Vec2 uv;
    };
    std::vector<Vertex> positions;
    for (int r = 0; r <= RINGS; ++r) {
        const float v = static_cast<float>(r) / RINGS;
        for (int s = 0; s <= SEGMENTS; ++s) {
            const float u = static_cast<float>(s) / SEGMENTS;
            positions.push_back({DirectionFromLatLon(90.0f - 180.0f * v, -180.0f + 360.0f * u), Vec2(u, v)});
        }
    }
    std::vector<uint32_t> indices;
    for (int r = 0; r < RINGS; ++r) {
        for (int s = 0; s < SEGMENTS; ++s) {
            const uint32_t a = static_cast<uint32_t>(r * (SEGMENTS + 1) + s);
            const uint32_t b = a + SEGMENTS + 1;
            // Counter-clockwise seen from outside.
            indices.insert(indices.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    }
    glGenVertexArrays(1, &sphereVao_);
    glBindVertexArray(sphereVao_);
    glGenBuffers(1, &sphereVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, sphereVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(positions.size() * sizeof(Vertex)), positions.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));  // NOLINT: GL takes offsets as pointers
    glGenBuffers(1, &sphereIbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, sphereIbo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    sphereIndexCount_ = static_cast<GLsizei>(indices.size());
    std::vector<Vec2> ring;
    for (int i = 0; i <= AIR_SEGMENTS; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / AIR_SEGMENTS;
        ring.emplace_back(a, 0.0f);
        ring.emplace_back(a, 1.0f);
    }
    glGenVertexArrays(1, &airVao_);
    glBindVertexArray(airVao_);
    glGenBuffers(1, &airVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, airVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ring.size() * sizeof(Vec2)), ring.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), nullptr);
    glGenVertexArrays(1, &starVao_);
    glBindVertexArray(starVao_);
    glGenBuffers(1, &starVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, starVbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vec4), nullptr);
    glBindVertexArray(0);
    return true;
}

GlGlobePainter::Textures& GlGlobePainter::Upload(const GlobeSurface& globe) {
    Textures& t = textures_[&globe];
    const IdRaster* raster = globe.raster.get();
    if (t.raster != raster && raster != nullptr && !raster->Empty()) {
        if (t.ids == 0) glGenTextures(1, &t.ids);
        glBindTexture(GL_TEXTURE_2D, t.ids);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R16UI, raster->width, raster->height, 0, GL_RED_INTEGER,
                     GL_UNSIGNED_SHORT, raster->ids.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        t.raster = raster;
        t.rasterWidth = raster->width;
        t.rasterHeight = raster->height;
    }
    if (t.paletteVersion != globe.PaletteVersion() || t.palette == 0) {
        if (t.palette == 0) glGenTextures(1, &t.palette);
        std::vector<uint8_t> rgba;
        const std::vector<Color>& colours = globe.Palette();
        const size_t n = std::max<size_t>(1, colours.size());
        rgba.reserve(n * 4);
        for (size_t i = 0; i < n; ++i) {
            const Color c = i < colours.size() ? colours[i] : Color(0.0f, 0.0f, 0.0f, 1.0f);
            for (float ch : {c.x, c.y, c.z, c.w})
                rgba.push_back(static_cast<uint8_t>(std::lround(std::clamp(ch, 0.0f, 1.0f) * 255.0f)));
        }
        glBindTexture(GL_TEXTURE_2D, t.palette);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(n), 1, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     rgba.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        t.paletteVersion = globe.PaletteVersion();
    }
    return t;
}

void GlGlobePainter::Draw(Camera& camera, RenderStats& stats) {
    const std::vector<GlobeSurface*> globes = engine_.FindObjectsOfType<GlobeSurface>();
    const bool anyStars = engine_.FindObjectOfType<StarField>() != nullptr;
    if (globes.empty() && !anyStars) return;
    const Mat4 viewProjection = camera.ViewProjectionMatrix();
    if (anyStars) DrawStars(camera, viewProjection, stats);
    // Forget globes that are gone.
    for (auto it = textures_.begin(); it != textures_.end();) {
        bool alive = false;
        for (const GlobeSurface* g : globes) alive = alive || g == it->first;
        if (alive) {
            ++it;
            continue;
        }
        if (it->second.ids != 0) glDeleteTextures(1, &it->second.ids);
        if (it->second.palette != 0) glDeleteTextures(1, &it->second.palette);
        it = textures_.erase(it);
    }
    for (const GlobeSurface* g : globes) {
        if (!g->Enabled() || !g->raster) continue;
        const uint32_t bit = 1u << (static_cast<unsigned>(g->GetGameObject().Layer()) & 31u);
        if ((camera.cullingMask & bit) == 0) continue;
        DrawGlobe(*g, camera, viewProjection, stats);
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

void GlGlobePainter::DrawStars(Camera& camera, const Mat4& viewProjection, RenderStats& stats) {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnable(GL_PROGRAM_POINT_SIZE);
    stars_.Use();
    stars_.Set("uViewProjection", viewProjection);
    stars_.Set("uEye", camera.GetTransform().Position());
    glBindVertexArray(starVao_);
    glBindBuffer(GL_ARRAY_BUFFER, starVbo_);
    for (const StarField* f : engine_.FindObjectsOfType<StarField>()) {
        if (!f->Enabled() || f->stars.empty()) continue;
        const glm::mat3 turn = glm::mat3_cast(f->GetGameObject().GetTransform().Rotation());
        glUniformMatrix3fv(stars_.Location("uTurn"), 1, GL_FALSE, &turn[0][0]);
        stars_.Set("uDistance", std::min(f->distance, camera.farClipPlane * 0.9f));
        stars_.Set("uSize", f->pointSize);
        stars_.Set("uColor", f->color);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(f->stars.size() * sizeof(Vec4)), f->stars.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(f->stars.size()));
        ++stats.drawCalls;
    }
    glDisable(GL_PROGRAM_POINT_SIZE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

void GlGlobePainter::DrawGlobe(const GlobeSurface& globe, Camera& camera, const Mat4& viewProjection,
                               RenderStats& stats) {
    Textures& t = Upload(globe);
    const Transform& tr = globe.GetGameObject().GetTransform();
    const Mat4 model = tr.LocalToWorldMatrix();
    const Vec3 centre = tr.Position();
    const Vec3 eye = camera.GetTransform().Position();
    // Light from over the viewer's left shoulder, wherever the camera is.
    const Quat camRotation = camera.GetTransform().Rotation();
    const Vec3 light = glm::normalize(camRotation * Vec3(-0.45f, 0.55f, -1.0f));

    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    surface_.Use();
    surface_.Set("uModel", model);
    surface_.Set("uViewProjection", viewProjection);
    surface_.Set("uRadius", globe.radius);
    surface_.Set("uSize", 0);
    glUniform2i(surface_.Location("uSize"), t.rasterWidth, t.rasterHeight);
    surface_.Set("uInvSize", Vec2(1.0f / static_cast<float>(t.rasterWidth), 1.0f / static_cast<float>(t.rasterHeight)));
    surface_.Set("uPaletteSize", static_cast<int>(std::max<size_t>(1, globe.Palette().size())));
    surface_.Set("uBorder", globe.borderColor);
    surface_.Set("uAir", globe.atmosphereColor);
    surface_.Set("uEye", eye);
    surface_.Set("uCentre", centre);
    surface_.Set("uLight", light);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, 0);
    glBindTexture(GL_TEXTURE_2D, t.ids);
    surface_.Set("uIds", 0);
    glActiveTexture(GL_TEXTURE1);
    glBindSampler(1, 0);
    glBindTexture(GL_TEXTURE_2D, t.palette);
    surface_.Set("uPalette", 1);
    glBindVertexArray(sphereVao_);
    glDrawElements(GL_TRIANGLES, sphereIndexCount_, GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);

    if (globe.atmosphereThickness > 0.0f && globe.atmosphereColor.w > 0.0f) {
        const float radius = globe.WorldRadius();
        const float d = glm::length(eye - centre);
        if (d > radius * 1.001f) {
            // The outline seen from the eye, carried back to the plane through the centre.
            const float outline = radius * d / std::sqrt(d * d - radius * radius);
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            glDepthMask(GL_FALSE);
            glDisable(GL_CULL_FACE);
            air_.Use();
            air_.Set("uViewProjection", viewProjection);
            air_.Set("uCentre", centre);
            air_.Set("uRight", camRotation * VEC3_RIGHT);
            air_.Set("uUp", camRotation * VEC3_UP);
            air_.Set("uInner", outline * 0.995f);
            air_.Set("uOuter", outline * (1.0f + globe.atmosphereThickness));
            air_.Set("uAir", globe.atmosphereColor);
            glBindVertexArray(airVao_);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 2 * (AIR_SEGMENTS + 1));
            ++stats.drawCalls;
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
    }
}

}  // namespace engine
