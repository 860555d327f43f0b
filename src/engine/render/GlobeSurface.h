#pragma once
// A sphere painted from an equirectangular id raster through a palette: every pixel
// of the raster names a region (0 is the sea), and the palette gives each region its
// colour. Changing what a region looks like rewrites one palette entry; the raster
// and the geometry stay. The renderer draws region borders from the raster, a light
// rim of air around the sphere, and the sphere lit from the camera's side.
//
// Directions in the object's space: y is north, longitude 0 lies on +z and longitude
// 90 east on +x. Raster column 0 is longitude -180, row 0 the north pole.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Ray.h"

namespace engine {

struct IdRaster {
    int width = 0;
    int height = 0;
    std::vector<uint16_t> ids;  // top row first

    bool Empty() const { return width <= 0 || height <= 0; }
    // The id under a direction of the sphere's own space (need not be unit length).
    uint16_t At(const Vec3& direction) const;
    uint16_t AtLatLon(float latitude, float longitude) const;
};

// Latitude and longitude in degrees <-> unit direction, in the sphere's own space.
Vec3 DirectionFromLatLon(float latitude, float longitude);
void LatLonFromDirection(const Vec3& direction, float& latitude, float& longitude);

class GlobeSurface : public Component {
public:
    // Radius in the object's units (the transform's scale applies on top).
    float radius = 1.0f;
    std::shared_ptr<const IdRaster> raster;
    Color borderColor{0.05f, 0.08f, 0.12f, 0.85f};
    Color atmosphereColor{0.45f, 0.72f, 1.0f, 0.6f};
    // Thickness of the air rim as a fraction of the radius.
    float atmosphereThickness = 0.07f;

    // One colour per id; ids past the end draw as entry 0.
    void SetPalette(std::vector<Color> colours);
    void SetPaletteColor(uint16_t id, const Color& colour);
    const std::vector<Color>& Palette() const { return palette_; }
    Color PaletteColor(uint16_t id) const;
    // Changes whenever the palette does (the renderer uploads it again then).
    uint64_t PaletteVersion() const { return paletteVersion_; }

    // The nearest point where a world ray meets the sphere in front of its origin
    // within maxDistance; false when it misses.
    bool Raycast(const Ray& ray, float maxDistance, Vec3& worldPoint) const;
    // The raster id at a world point on (or near) the sphere.
    uint16_t IdAtWorldPoint(const Vec3& worldPoint) const;
    // The world radius (object radius times the transform's largest scale).
    float WorldRadius() const;

private:
    std::vector<Color> palette_;
    uint64_t paletteVersion_ = 1;
};

// Far points of light around a scene, turned with their object.
class StarField : public Component {
public:
    // Unit directions in the object's space (xyz) and brightness 0..1 (w).
    std::vector<Vec4> stars;
    float distance = 200.0f;
    float pointSize = 2.0f;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};

    // Scatters `count` stars evenly over the sphere of directions from a seed.
    void Scatter(int count, uint32_t seed);
};

}  // namespace engine
