#pragma once
// A ground plane drawn as tiles instead of one quad, so that each tile runs only
// the shading it needs: most of the field lies where no shadow can fall, and a
// software rasterizer pays for the shadow lookups at every pixel it shades.
// Tiles are pieces of the same plane with the same picture mapping, and overlap
// their neighbours by a hair so that no pixel falls between two of them.
#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GroundTiles {
public:
    struct Tile {
        Mat4 model{1.0f};
        Vec4 uvTransform{1.0f, 1.0f, 0.0f, 0.0f};
        Vec3 centre{0.0f};
        float radius = 0.0f;
        bool shaded = true;  // a shadow may fall on it
    };

    // Splits a plane mesh (10 x 10 local units about its origin, y up) with model
    // `plane` and picture mapping `uvTransform` (scale xy, offset zw) into tiles of
    // about `tileSize` world units that cover where the four edges of the view (each
    // from `nearPoints[i]` to `farPoints[i]`) meet it. False, with no tiles, when
    // the plane is too small to be worth it or the view's edges miss it: then it is
    // drawn whole.
    bool Split(const Mat4& plane, const Vec4& uvTransform, const std::array<Vec3, 4>& nearPoints,
               const std::array<Vec3, 4>& farPoints, float tileSize);
    // Keeps `shaded` only on tiles that a caster may darken: `discs` are (x, y,
    // radius) in the sun's view (lightView * world point), each already grown by
    // what the shadow lookups reach around a point.
    void MarkShadows(const Mat4& lightView, const std::vector<Vec3>& discs);

    const std::vector<Tile>& Tiles() const { return tiles_; }
    // Local plane units between tile edges.
    float Step() const { return step_; }

private:
    void Mark(int i0, int i1, int j0, int j1);

    Mat4 plane_{1.0f};
    float step_ = 10.0f;
    int firstI_ = 0;
    int firstJ_ = 0;
    int countI_ = 0;
    int countJ_ = 0;
    std::vector<Tile> tiles_;
};

}  // namespace engine
