#pragma once
// Draws the engine's GlobeSurface and StarField components for one camera: stars
// first (far, no depth), then each sphere with its id raster through its palette,
// region borders found in the raster per pixel, a lit side and an air rim, and last
// a ring of air round its outline. The raster is uploaded once, the palette only
// when it changes.
#include <epoxy/gl.h>

#include <map>
#include <memory>

#include "backend/sdl/GlProgram.h"
#include "backend/sdl/RenderStats.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;
class Engine;
class GlobeSurface;
struct IdRaster;

class GlGlobePainter {
public:
    explicit GlGlobePainter(Engine& engine) : engine_(engine) {}
    ~GlGlobePainter();
    GlGlobePainter(const GlGlobePainter&) = delete;
    GlGlobePainter& operator=(const GlGlobePainter&) = delete;

    bool Create(std::string& error);
    // Stars and globes seen by `camera`; leaves depth testing on and blending off.
    void Draw(Camera& camera, RenderStats& stats);

private:
    struct Textures {
        GLuint ids = 0;
        GLuint palette = 0;
        uint64_t paletteVersion = 0;
        const IdRaster* raster = nullptr;
        int rasterWidth = 0;
        int rasterHeight = 0;
    };
    void DrawStars(Camera& camera, const Mat4& viewProjection, RenderStats& stats);
    void DrawGlobe(const GlobeSurface& globe, Camera& camera, const Mat4& viewProjection, RenderStats& stats);
    Textures& Upload(const GlobeSurface& globe);

    Engine& engine_;
    GlProgram surface_;
    GlProgram air_;
    GlProgram stars_;
    GLuint sphereVao_ = 0;
    GLuint sphereVbo_ = 0;
    GLuint sphereIbo_ = 0;
    GLsizei sphereIndexCount_ = 0;
    GLuint airVao_ = 0;
    GLuint airVbo_ = 0;
    GLuint starVao_ = 0;
    GLuint starVbo_ = 0;
    std::map<const GlobeSurface*, Textures> textures_;
};

}  // namespace engine
