#pragma once
// Pictures made by code for the battle: the ground of every ground type, the
// surfaces of obstacles (planks, concrete, sandbags, rock, painted metal,
// leaves, bark), the colour palette soldiers are painted from and the effect
// sprites (crater, smoke, spark, ice). All tile seamlessly where they repeat and
// come out the same on every run. They are registered with the texture library
// to be made on first use, so runs without a renderer never pay for them.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextureLibrary.h"
#include "foundation/Enums.h"

namespace Scenes::Looks {

// Seamless noise over the unit square: `period` lattice cells across, so that
// x = 0 and x = 1 meet without a seam.
class Noise {
public:
    explicit Noise(uint32_t seed) : seed_(seed) {}
    // 0..1, smooth.
    float Value(float x, float y, int period) const;
    // Octaves of Value, each twice as fine and half as strong; 0..1.
    float Fbm(float x, float y, int period, int octaves) const;
    // Distance to the nearest and the second nearest cell point of a seamless
    // jittered grid, in cells (cracks lie where the two are nearly equal).
    void Cells(float x, float y, int period, float& nearest, float& second, uint32_t& cellId) const;
    // 0..1 from integers, the same for the same arguments.
    float Hash(int x, int y, int salt = 0) const;

private:
    uint32_t seed_;
};

// A floating-point picture to paint into, then turn into a texture.
class Canvas {
public:
    Canvas(int width, int height, const engine::Color& fill = engine::Color(0.0f));
    int Width() const { return width_; }
    int Height() const { return height_; }
    engine::Color& At(int x, int y) {
        return pixels_[static_cast<size_t>(Wrap(y, height_) * width_ + Wrap(x, width_))];
    }
    const engine::Color& At(int x, int y) const {
        return pixels_[static_cast<size_t>(Wrap(y, height_) * width_ + Wrap(x, width_))];
    }
    // Paints `colour` over the pixel with `coverage` (0..1) times its alpha.
    void Blend(int x, int y, const engine::Color& colour, float coverage);
    // Shapes in pixel units (y down, as the picture's rows); edges are smoothed.
    // With `wrap`, shapes crossing an edge come back on the other side.
    void Disc(float cx, float cy, float radius, const engine::Color& colour, bool wrap = false);
    void Ellipse(float cx, float cy, float rx, float ry, const engine::Color& colour, bool wrap = false);
    void Line(float x0, float y0, float x1, float y1, float width, const engine::Color& colour,
              bool wrap = false);
    void Rect(float x0, float y0, float x1, float y1, const engine::Color& colour);
    void RoundRect(float x0, float y0, float x1, float y1, float radius, const engine::Color& colour);
    // A closed polygon, filled.
    void Polygon(const std::vector<engine::Vec2>& points, const engine::Color& colour);
    // Darkens the edge of every opaque shape by `width` pixels: pictures read at a glance.
    void Outline(float width, const engine::Color& colour);
    engine::TextureImage ToImage() const;

private:
    static int Wrap(int v, int n) { return ((v % n) + n) % n; }
    int width_;
    int height_;
    std::vector<engine::Color> pixels_;
};

// Texture ids.
inline constexpr const char* PALETTE_TEXTURE = "looks/palette";
inline constexpr const char* WOOD_TEXTURE = "looks/wood";
inline constexpr const char* CONCRETE_TEXTURE = "looks/concrete";
inline constexpr const char* BRICK_TEXTURE = "looks/brick";
inline constexpr const char* SANDBAG_TEXTURE = "looks/sandbag";
inline constexpr const char* ROCK_TEXTURE = "looks/rock";
inline constexpr const char* METAL_TEXTURE = "looks/metal";
inline constexpr const char* LEAVES_TEXTURE = "looks/leaves";
inline constexpr const char* BARK_TEXTURE = "looks/bark";
inline constexpr const char* SNOW_COVER_TEXTURE = "looks/snow_cover";
inline constexpr const char* CRATER_TEXTURE = "looks/crater";
inline constexpr const char* SMOKE_TEXTURE = "looks/smoke";
inline constexpr const char* SPARK_TEXTURE = "looks/spark";
inline constexpr const char* ICE_TEXTURE = "looks/ice";
inline constexpr const char* GLOW_RING_TEXTURE = "looks/glow_ring";
inline constexpr const char* CONTACT_SHADOW_TEXTURE = "looks/contact_shadow";
inline constexpr const char* RAIN_TEXTURE = "looks/rain_drop";
inline constexpr const char* SNOWFLAKE_TEXTURE = "looks/snowflake";

std::string GroundTexture(Constants::GroundTypes ground);
// World units one repeat of a ground picture covers.
inline constexpr float GROUND_TILE_UNITS = 10.0f;

// The pictures themselves (what the registered makers return).
engine::TextureImage MakeGround(Constants::GroundTypes ground, int size);
engine::TextureImage MakeSurface(const std::string& id, int size);
engine::TextureImage MakeEffect(const std::string& id, int size);

// Registers every battle picture above with the engine's texture library (to be
// made on first use); safe to call again, and a no-op without a library.
void RegisterBattleTextures(engine::TextureLibrary& library);

}  // namespace Scenes::Looks
