#include "backend/sdl/GroundTiles.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float HALF = 5.0f;  // the plane mesh spans -5..5 in x and z
// Tiles overlap by this much of a local unit (a millimetre on a 100 m field).
constexpr float OVERLAP = 1e-4f;
constexpr int MAX_TILES_PER_SIDE = 2048;
}  // namespace

bool GroundTiles::Split(const Mat4& plane, const Vec4& uvTransform, const std::array<Vec3, 4>& nearPoints,
                        const std::array<Vec3, 4>& farPoints, float tileSize) {
    tiles_.clear();
    plane_ = plane;
    const Vec3 axisX(plane[0]);
    const Vec3 axisZ(plane[2]);
    const float sizeX = glm::length(axisX) * 2.0f * HALF;
    const float sizeZ = glm::length(axisZ) * 2.0f * HALF;
    if (tileSize <= 0.0f || std::min(sizeX, sizeZ) < tileSize * 4.0f) return false;
    const int perSide =
        std::clamp(static_cast<int>(std::ceil(std::max(sizeX, sizeZ) / tileSize)), 1, MAX_TILES_PER_SIDE);
    step_ = 2.0f * HALF / static_cast<float>(perSide);

    // Where the view's edges cross the plane, in its own units.
    const Mat4 toLocal = glm::inverse(plane);
    float lo[2] = {1e30f, 1e30f};
    float hi[2] = {-1e30f, -1e30f};
    for (size_t k = 0; k < 4; ++k) {
        Vec3 a = Vec3(toLocal * Vec4(nearPoints[k], 1.0f));
        Vec3 b = Vec3(toLocal * Vec4(farPoints[k], 1.0f));
        if ((a.y > 0.0f) == (b.y > 0.0f) || std::abs(a.y - b.y) < 1e-9f) return false;
        Vec3 hit = glm::mix(a, b, a.y / (a.y - b.y));
        lo[0] = std::min(lo[0], hit.x);
        hi[0] = std::max(hi[0], hit.x);
        lo[1] = std::min(lo[1], hit.z);
        hi[1] = std::max(hi[1], hit.z);
    }
    // A tile more on every side: rounding never leaves an edge of the view bare.
    auto first = [this](float v) { return std::max(0, static_cast<int>(std::floor((v + HALF) / step_)) - 1); };
    auto last = [this, perSide](float v) {
        return std::min(perSide - 1, static_cast<int>(std::floor((v + HALF) / step_)) + 1);
    };
    firstI_ = first(lo[0]);
    firstJ_ = first(lo[1]);
    const int lastI = last(hi[0]);
    const int lastJ = last(hi[1]);
    if (lastI < firstI_ || lastJ < firstJ_) return false;
    countI_ = lastI - firstI_ + 1;
    countJ_ = lastJ - firstJ_ + 1;

    // The mesh's uv runs (x + 5) / 10 along x and (z + 5) / 10 along z; the shaders
    // flip v, then scale and offset. A tile's own uv maps onto its piece of that.
    const Vec2 scale(uvTransform.x, uvTransform.y);
    const Vec2 offset(uvTransform.z, uvTransform.w);
    tiles_.reserve(static_cast<size_t>(countI_ * countJ_));
    for (int j = firstJ_; j <= lastJ; ++j) {
        for (int i = firstI_; i <= lastI; ++i) {
            float x0 = -HALF + static_cast<float>(i) * step_ - OVERLAP;
            float x1 = -HALF + static_cast<float>(i + 1) * step_ + OVERLAP;
            float z0 = -HALF + static_cast<float>(j) * step_ - OVERLAP;
            float z1 = -HALF + static_cast<float>(j + 1) * step_ + OVERLAP;
            float sx = (x1 - x0) / (2.0f * HALF);
            float sz = (z1 - z0) / (2.0f * HALF);
            Mat4 local(1.0f);
            local[0][0] = sx;
            local[2][2] = sz;
            local[3] = Vec4((x0 + x1) * 0.5f, 0.0f, (z0 + z1) * 0.5f, 1.0f);
            Tile t;
            t.model = plane * local;
            float u0 = (x0 + HALF) / (2.0f * HALF);
            float v0 = (z0 + HALF) / (2.0f * HALF);
            t.uvTransform = Vec4(scale.x * sx, scale.y * sz, u0 * scale.x + offset.x,
                                 (1.0f - v0 - sz) * scale.y + offset.y);
            t.centre = Vec3(t.model[3]);
            t.radius = 0.5f * std::sqrt(sx * sx * sizeX * sizeX + sz * sz * sizeZ * sizeZ);
            tiles_.push_back(t);
        }
    }
    return true;
}

void GroundTiles::Mark(int i0, int i1, int j0, int j1) {
    i0 = std::max(i0, firstI_);
    j0 = std::max(j0, firstJ_);
    i1 = std::min(i1, firstI_ + countI_ - 1);
    j1 = std::min(j1, firstJ_ + countJ_ - 1);
    for (int j = j0; j <= j1; ++j) {
        for (int i = i0; i <= i1; ++i)
            tiles_[static_cast<size_t>((j - firstJ_) * countI_ + (i - firstI_))].shaded = true;
    }
}

void GroundTiles::MarkShadows(const Mat4& lightView, const std::vector<Vec3>& discs) {
    if (tiles_.empty()) return;
    // The plane's points seen from the sun: xy = origin + x * alongX + z * alongZ.
    const Mat4 m = lightView * plane_;
    const Vec2 alongX(m[0]);
    const Vec2 alongZ(m[2]);
    const Vec2 origin(m[3]);
    const float det = alongX.x * alongZ.y - alongZ.x * alongX.y;
    // A sun skimming along the plane: everything may be in shadow.
    if (std::abs(det) < 1e-6f * glm::length(alongX) * glm::length(alongZ)) return;
    for (Tile& t : tiles_)
        t.shaded = false;
    auto toLocal = [&](Vec2 q) {
        q -= origin;
        return Vec2((q.x * alongZ.y - alongZ.x * q.y) / det, (alongX.x * q.y - q.x * alongX.y) / det);
    };
    const float margin = OVERLAP * 2.0f;
    for (const Vec3& d : discs) {
        Vec2 lo(1e30f);
        Vec2 hi(-1e30f);
        for (float sx : {-1.0f, 1.0f}) {
            for (float sy : {-1.0f, 1.0f}) {
                Vec2 p = toLocal(Vec2(d.x + sx * d.z, d.y + sy * d.z));
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
        }
        if (hi.x < -HALF || lo.x > HALF || hi.y < -HALF || lo.y > HALF) continue;
        auto cell = [this](float v) { return static_cast<int>(std::floor((v + HALF) / step_)); };
        Mark(cell(lo.x - margin), cell(hi.x + margin), cell(lo.y - margin), cell(hi.y + margin));
    }
}

}  // namespace engine
